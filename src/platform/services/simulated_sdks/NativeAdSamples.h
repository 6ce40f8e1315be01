#pragma once

#include <memory>
#include <string>

namespace platform {

class CustomTemplateAd;
class NativeAppInstallAd;
class NativeContentAd;

// The made-up native ads of the desktop simulator, in turns of three (`number` counts from 1):
// texts short, at and over what panels show whole, some of them missing; one to three
// pictures of several sizes and shapes, drawn in code.
std::shared_ptr<NativeAppInstallAd> sampleAppInstallAd(int number);
std::shared_ptr<NativeContentAd> sampleContentAd(int number);
// Texts "Headline" and "CallToAction", pictures "MainImage" and "Image2".
std::shared_ptr<CustomTemplateAd> sampleTemplateAd(const std::string& templateId, int number);

}  // namespace platform
