#pragma once

namespace platform {
class Settings;
class TypeRegistry;
}  // namespace platform

namespace ads {

// The native-ad panels, their requesters and the custom template ad.
void addNativeTypes(platform::TypeRegistry& types);
// The units of the self-requesting test row (AdmobNativeTest) and of the custom template ad
// (AdMobNativeAdvance).
void declareNativeSettings(platform::Settings& settings);

}  // namespace ads
