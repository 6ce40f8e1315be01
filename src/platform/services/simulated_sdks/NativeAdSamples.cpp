/*
 * Makes the simulator's native ads out of fixed texts and pictures drawn pixel by pixel. The ad's
 * number picks one of three variants for app-install and content ads, and goes into some of the
 * headlines so that repeats can be told apart. Each call draws its textures afresh and returns a
 * new ad; nothing is cached or shared between ads.
 */
#include "platform/services/simulated_sdks/NativeAdSamples.h"

#include <cstdint>
#include <vector>

#include "platform/services/simulated_sdks/CustomTemplateAd.h"
#include "platform/services/simulated_sdks/NativeAppInstallAd.h"
#include "platform/services/simulated_sdks/NativeContentAd.h"
#include "platform/services/image/Texture.h"

namespace platform {
namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

// Goes from `from` at t = 0 to `to` at t = 1, dropping the fraction: mix(40, 255, 0.5) is 147.
// With t kept within 0 to 1 the result stays between the two, so the cast back to a byte cannot
// overflow.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(static_cast<float>(from) +
                                     (static_cast<float>(to) - static_cast<float>(from)) * t);
}

// A gradient from `top` to `bottom` with light diagonal stripes and a white frame, so a
// picture's size, shape and orientation show wherever it is drawn.
TexturePtr picture(int width, int height, Rgb top, Rgb bottom) {
    constexpr int Frame = 3;
    constexpr int Stripe = 24;
    std::vector<std::uint8_t> pixels;
    // Reserving the whole picture at once keeps the pixel-by-pixel inserts below from
    // reallocating.
    pixels.reserve(static_cast<std::size_t>(width * height * Texture::BytesPerPixel));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Dividing by height - 1 makes the last row exactly `bottom`: with 64 rows, y = 63
            // gives 1. A picture one row high would divide by zero, so it takes `top`.
            const float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0;
            Rgb c{mix(top.r, bottom.r, t), mix(top.g, bottom.g, t), mix(top.b, bottom.b, t)};
            // x + y is constant along a diagonal, and whole division groups the diagonals in bands
            // of 24: sums 0 to 23 are lightened, 24 to 47 are left alone, and so on.
            if ((x + y) / Stripe % 2 == 0) c = {mix(c.r, 255, 0.2f), mix(c.g, 255, 0.2f), mix(c.b, 255, 0.2f)};
            // Comes after the stripes so that the frame covers them. In a 16 by 16 picture it
            // leaves 10 by 10 pixels of colour.
            if (x < Frame || y < Frame || x >= width - Frame || y >= height - Frame) c = {255, 255, 255};
            // Four bytes for each pixel, row by row from y = 0, the last one making it opaque.
            pixels.insert(pixels.end(), {c.r, c.g, c.b, 255});
        }
    return std::make_shared<const Texture>(width, height, std::move(pixels));
}

const Rgb Blue{40, 110, 200}, Navy{20, 40, 90}, Orange{230, 140, 40}, Brown{120, 60, 20}, Green{60, 170, 90},
    Teal{20, 90, 90}, Grey{200, 200, 200}, Red{200, 60, 60};

TexturePtr adChoices() { return picture(16, 16, Grey, Grey); }

// Numbers 1, 2, 3, 4 give turns 0, 1, 2, 0. Zero gives -1, which the switches below send to their
// default case.
int turn(int number) { return (number - 1) % 3; }

}  // namespace

// The assets are filled by position, so the values must follow the field order of
// NativeAppInstallAssets. Several neighbouring fields are strings, and swapping two of them would
// still compile.
std::shared_ptr<NativeAppInstallAd> sampleAppInstallAd(int number) {
    const std::string n = std::to_string(number);
    NativeAppInstallAssets assets;
    switch (turn(number)) {
        case 0:
            assets = {"Simulated app " + n,
                      "A made-up app-install ad from the desktop ad simulator.",
                      "Install",
                      "App store",
                      "Free",
                      4.5,
                      picture(64, 64, Blue, Navy),
                      adChoices(),
                      {picture(320, 180, Green, Teal)}};
            break;
        case 1:
            // The long case: for number 2 this headline has 31 characters, against the 25 of the
            // third variant.
            assets = {"Skyline Stacker Grand Edition " + n,
                      "Lift steel beams, pour concrete and raise the tallest tower in town, one careful swing of "
                      "the crane after another.",
                      "Install now",
                      "App store",
                      "$1.99",
                      4.0,
                      picture(96, 96, Orange, Brown),
                      adChoices(),
                      {picture(320, 180, Blue, Navy), picture(180, 320, Orange, Brown)}};
            break;
        default:
            // Headline exactly 25 characters; no body, price or store.
            assets = {"Excavator Rush: Dig Deep!",
                      "",
                      "Get",
                      "",
                      "",
                      0,
                      picture(48, 48, Red, Brown),
                      adChoices(),
                      {picture(200, 200, Green, Teal), picture(300, 150, Red, Brown), picture(150, 300, Blue, Navy)}};
            break;
    }
    return std::make_shared<NativeAppInstallAd>(std::move(assets));
}

// Works like sampleAppInstallAd, but the field order differs: the third text here is the
// advertiser and the call to action comes fourth.
std::shared_ptr<NativeContentAd> sampleContentAd(int number) {
    const std::string n = std::to_string(number);
    NativeContentAssets assets;
    switch (turn(number)) {
        case 0:
            assets = {"Simulated content " + n,
                      "A made-up content ad from the desktop ad simulator.",
                      "Simulator",
                      "Open",
                      picture(64, 64, Orange, Brown),
                      adChoices(),
                      {picture(320, 180, Red, Brown)}};
            break;
        case 1:
            // The long case again, 37 characters for number 2.
            assets = {"Ten Tricks for Safer Building Sites " + n,
                      "Hard hats, harnesses and a clear plan for every lift: what the best site managers check "
                      "before the first load goes up.",
                      "Tavren Construction Supplies",
                      "Read more",
                      picture(96, 96, Green, Teal),
                      adChoices(),
                      {picture(256, 256, Orange, Brown), picture(400, 100, Blue, Navy)}};
            break;
        default:
            // Headline exactly 25 characters; no advertiser or call to action.
            assets = {"Concrete Mixing Made Easy",
                      "Ratios, water and timing for a pour that sets right.",
                      "",
                      "",
                      nullptr,
                      adChoices(),
                      {picture(200, 200, Blue, Navy), picture(300, 150, Green, Teal), picture(150, 300, Red, Brown)}};
            break;
    }
    return std::make_shared<NativeContentAd>(std::move(assets));
}

// Has no turns: the number changes only the headline text. Each asset holds either a text or a
// picture, with the other left empty or null.
std::shared_ptr<CustomTemplateAd> sampleTemplateAd(const std::string& templateId, int number) {
    return std::make_shared<CustomTemplateAd>(templateId,
                                              std::vector<CustomTemplateAd::Asset>{
                                                  {"Headline", "Simulated template " + std::to_string(number), nullptr},
                                                  {"MainImage", "", picture(320, 180, Blue, Navy)},
                                                  {"Image2", "", picture(300, 250, Orange, Brown)},
                                                  {"CallToAction", "Open", nullptr},
                                              });
}

}  // namespace platform
