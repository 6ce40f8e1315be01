/*
 * Builds the scene JSON for native-ad panels and reads back what such a panel shows. panelObject()
 * writes one object tree together with the references its behaviour needs, and a test puts the
 * result into a scene's object list. After the scene has run, object() resolves a slash-separated
 * path from a root object downwards, hidden objects included, and text() and shown() build on it.
 * registrations() turns the objects registered with an ad into short strings that a test can
 * compare in order.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/simulated_sdks/AdTypes.h"
#include "platform/services/simulated_sdks/NativeAd.h"
#include "platform/core/engine/EnumNames.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"
#include "platform/services/image/Texture.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/RawImage.h"
#include "platform/frontend/ui/Text.h"
#include "support/TestWorld.h"

namespace native_testing {

// A behaviour of type `type` on object `name` with both UI panels under it, their objects
// named "<name>/AppInstall/..." and "<name>/Content/...", each panel with `pictures` picture
// objects on the 4 x 4 "white" placeholder; `fields` (JSON members, each with a trailing
// comma) come first. A JSON object for a scene's object list.
inline std::string panelObject(const std::string& name, const std::string& type, const std::string& fields = "",
                               int pictures = 3) {
    // The object's name prefixes every id, so several panels fit in one scene without clashing:
    // part "ai" of "Install" becomes "Install-ai". The quotes are part of the result.
    const auto id = [&](const std::string& part) { return "\"" + name + "-" + part + "\""; };
    const auto ref = [&](const std::string& part) { return "{ \"ref\": " + id(part) + " }"; };
    // The comma goes in front of every reference but the first; with no pictures the result is an
    // empty list, "[]".
    const auto list = [&](const std::string& kind) {
        std::string refs;
        for (int i = 0; i < pictures; ++i) refs += (i ? ", " : "") + ref(kind + std::to_string(i));
        return "[" + refs + "]";
    };
    // Each entry brings its own leading comma, so the result must follow another child and may be
    // empty. The ids differ by kind (aiImage0, ctImage0), while the names repeat as Image0, Image1
    // under both panels.
    const auto pictureObjects = [&](const std::string& kind) {
        std::string objects;
        for (int i = 0; i < pictures; ++i)
            objects += R"(, { "id": )" + id(kind + std::to_string(i)) + R"(, "name": "Image)" + std::to_string(i) +
                       R"(", "components": [ { "type": "Image", "sprite": { "asset": "white" } } ] })";
        return objects;
    };
    const auto leaf = [&](const std::string& part, const std::string& objectName, const std::string& component) {
        return R"({ "id": )" + id(part) + R"(, "name": ")" + objectName + R"(", "components": [ { "type": ")" +
               component + R"(" } ] })";
    };
    // The arguments go in unescaped, so a name must not contain quotes. `fields` lands between the
    // type and the first reference, which is why its members need their trailing comma and why an
    // empty string also works.
    return R"({ "name": ")" + name + R"(", "components": [ { "type": ")" + type + "\", " + fields +
           R"( "AppInstallParentObject": )" + ref("ai") + R"(, "AppInstallAdchoicesLogo": )" + ref("aiChoices") +
           R"(, "appInstallImages": )" + list("aiImage") + R"(, "AppInstallIcon": )" + ref("aiIcon") +
           R"(, "AppInstallHeadLineText": )" + ref("aiHeadline") + R"(, "AppInstallBodyText": )" + ref("aiBody") +
           R"(, "AppInstallPrice": )" + ref("aiPrice") + R"(, "AppInstallCallToAction": )" + ref("aiAction") +
           R"(, "AppInstallStore": )" + ref("aiStore") + R"(, "ContentParentObject": )" + ref("ct") +
           R"(, "ContentAdAdchoicesLogo": )" + ref("ctChoices") + R"(, "contentAdImages": )" + list("ctImage") +
           R"(, "ContentAdHeadingText": )" + ref("ctHeadline") + R"(, "ContentAdAdvertiserText": )" +
           ref("ctAdvertiser") + R"(, "ContentAdBodyText": )" + ref("ctBody") + R"(, "ContentAdCalltoActionText": )" +
           ref("ctAction") + R"( } ], "children": [
        { "id": )" +
           id("ai") + R"(, "name": "AppInstall", "children": [ )" + leaf("aiChoices", "AdChoices", "RawImage") + ", " +
           leaf("aiIcon", "Icon", "RawImage") + pictureObjects("aiImage") + ", " +
           leaf("aiHeadline", "Headline", "Text") + ", " + leaf("aiBody", "Body", "Text") + ", " +
           leaf("aiPrice", "Price", "Text") + ", " + leaf("aiAction", "CallToAction", "Text") + ", " +
           leaf("aiStore", "Store", "Text") + R"( ] },
        { "id": )" +
           id("ct") + R"(, "name": "Content", "children": [ )" + leaf("ctChoices", "AdChoices", "RawImage") +
           pictureObjects("ctImage") + ", " + leaf("ctHeadline", "Headline", "Text") + ", " +
           leaf("ctAdvertiser", "Advertiser", "Text") + ", " + leaf("ctBody", "Body", "Text") + ", " +
           leaf("ctAction", "CallToAction", "Text") + R"( ] } ] })";
}

// Every call makes a new texture, so a test can tell an icon from a logo by comparing pointers
// even when the pixels are equal. Each pixel takes four bytes, all 255.
inline platform::TexturePtr picture(int width, int height) {
    return std::make_shared<const platform::Texture>(
        width, height, std::vector<std::uint8_t>(static_cast<size_t>(width * height * 4), 255));
}

// Takes "Root/Child/Grandchild" and looks for each part among the direct children of the object
// before it. It throws when a part is missing, so the reference returned is never null.
inline platform::SceneObject& object(testing_support::TestWorld& world, const std::string& path) {
    // find() sees active objects only, and panels start hidden.
    const auto slash = path.find('/');
    platform::SceneObject* root = nullptr;
    // Only objects without a parent qualify as root. Without a slash, substr(0, npos) is the whole
    // path. The callback answers false once a root is found.
    world.forEachObject([&](platform::SceneObject& candidate) {
        if (!candidate.transform().parent() && candidate.name() == path.substr(0, slash)) root = &candidate;
        return root == nullptr;
    });
    if (!root) throw std::runtime_error("no object " + path);
    platform::SceneObject* at = root;
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    while (!rest.empty()) {
        const auto next = rest.find('/');
        const std::string part = rest.substr(0, next);
        platform::SceneObject* child = nullptr;
        // The loop has no break, so among siblings of the same name the last one is taken.
        for (platform::Transform* candidate : at->transform().children())
            if (candidate->sceneObject().name() == part) child = &candidate->sceneObject();
        if (!child) throw std::runtime_error("no object " + path);
        at = child;
        // Drops the part just resolved: "AppInstall/Headline" leaves "Headline", and then the
        // empty string, which ends the loop.
        rest = next == std::string::npos ? "" : rest.substr(next + 1);
    }
    return *at;
}

// The object must carry a Text component, as the result of getComponent() is used unchecked.
inline std::string text(testing_support::TestWorld& world, const std::string& path) {
    return object(world, path).getComponent<platform::Text>()->text;
}

// Goes through object(), because a hidden panel is a valid answer here and find() would not see
// it.
inline bool shown(testing_support::TestWorld& world, const std::string& path) { return object(world, path).activeSelf(); }

// "<view> <object name>" for each registration, in order.
inline std::vector<std::string> registrations(const platform::NativeAd& ad) {
    // An object can be gone by the time the list is read; it then appears as "(gone)" instead of
    // being dereferenced.
    std::vector<std::string> made;
    for (const auto& registration : ad.registrations())
        made.push_back(std::string(platform::enumName(registration.view)) + " " +
                       (registration.object ? registration.object->name() : "(gone)"));
    return made;
}

}  // namespace native_testing
