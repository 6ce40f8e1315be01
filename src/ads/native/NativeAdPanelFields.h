/*
 * Holds the body of describePanel, which gives the type builder of a derived panel the fields
 * inherited from NativeAdPanel. It is a template, so its body has to be visible wherever a derived
 * class instantiates it, which is why it sits in a header of its own.
 */
#pragma once

// The scene-data fields of NativeAdPanel, for the describe of the panels derived from it; the
// including file includes platform/core/scene/FieldCodec.h.
#include "ads/native/NativeAdPanel.h"

namespace ads {

// T must derive from NativeAdPanel, and it has to reach the member through its own describe, since
// describePanel is protected.
template <class T>
void NativeAdPanel::describePanel(platform::TypeBuilder<T>& type) {
    using platform::Handle;
    using platform::RawImage;
    using platform::SceneObject;
    using platform::Text;
    using Objects = std::vector<Handle<SceneObject>>;
    // &T::AppInstallParentObject names an inherited member, so its type is a pointer to a member
    // of NativeAdPanel; the cast makes it a member pointer of T, the class being described. The
    // strings are the names used in scene data, so they must stay as they are even if a member is
    // renamed.
    type.field("AppInstallParentObject", static_cast<Handle<SceneObject> T::*>(&T::AppInstallParentObject))
        .field("AppInstallAdchoicesLogo", static_cast<Handle<RawImage> T::*>(&T::AppInstallAdchoicesLogo))
        .field("appInstallImages", static_cast<Objects T::*>(&T::appInstallImages))
        .field("AppInstallIcon", static_cast<Handle<RawImage> T::*>(&T::AppInstallIcon))
        .field("AppInstallHeadLineText", static_cast<Handle<Text> T::*>(&T::AppInstallHeadLineText))
        .field("AppInstallBodyText", static_cast<Handle<Text> T::*>(&T::AppInstallBodyText))
        .field("AppInstallPrice", static_cast<Handle<Text> T::*>(&T::AppInstallPrice))
        .field("AppInstallCallToAction", static_cast<Handle<Text> T::*>(&T::AppInstallCallToAction))
        .field("AppInstallStore", static_cast<Handle<Text> T::*>(&T::AppInstallStore))
        .field("ContentParentObject", static_cast<Handle<SceneObject> T::*>(&T::ContentParentObject))
        .field("ContentAdAdchoicesLogo", static_cast<Handle<RawImage> T::*>(&T::ContentAdAdchoicesLogo))
        .field("contentAdImages", static_cast<Objects T::*>(&T::contentAdImages))
        .field("ContentAdHeadingText", static_cast<Handle<Text> T::*>(&T::ContentAdHeadingText))
        .field("ContentAdAdvertiserText", static_cast<Handle<Text> T::*>(&T::ContentAdAdvertiserText))
        .field("ContentAdBodyText", static_cast<Handle<Text> T::*>(&T::ContentAdBodyText))
        .field("ContentAdCalltoActionText", static_cast<Handle<Text> T::*>(&T::ContentAdCalltoActionText));
}

}  // namespace ads
