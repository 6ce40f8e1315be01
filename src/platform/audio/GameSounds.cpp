#include "platform/audio/GameSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>

namespace platform {

namespace {

constexpr int SampleRate = 22050;
// A few milliseconds of fade at each end keep the starts and ends from clicking.
constexpr double FadeSeconds = 0.005;

std::shared_ptr<AudioClip> synthesise(std::string name, double seconds, const std::function<float(double)>& wave) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = SampleRate;
    const auto count = static_cast<size_t>(seconds * SampleRate);
    clip->samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double fade = std::min({1.0, t / FadeSeconds, (seconds - t) / FadeSeconds});
        clip->samples[i] = static_cast<float>(wave(t) * fade);
    }
    return clip;
}

double tone(double hertz, double t) { return std::sin(2 * std::numbers::pi * hertz * t); }

// A motor hum: a fundamental with two overtones and a slow wobble.
std::function<float(double)> motor(double hertz) {
    return [hertz](double t) {
        const double hum = tone(hertz, t) + 0.5 * tone(2 * hertz, t) + 0.25 * tone(3 * hertz, t);
        return static_cast<float>(0.25 * hum * (0.85 + 0.15 * tone(4, t)));
    };
}

// Low-passed noise, like a stream of wet concrete; a fixed seed keeps it the same every run.
std::function<float(double)> pour() {
    return [state = std::uint32_t{12345}, smooth = 0.0](double) mutable {
        state = state * 1664525u + 1013904223u;
        const double noise = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
        smooth += 0.08 * (noise - smooth);
        return static_cast<float>(1.5 * smooth);
    };
}

}  // namespace

const std::vector<std::shared_ptr<AudioClip>>& gameSounds() {
    static const std::vector<std::shared_ptr<AudioClip>> sounds = {
        synthesise("click", 0.05, [](double t) { return static_cast<float>(0.6 * tone(1800, t) * std::exp(-t * 90)); }),
        synthesise("beep", 0.2, [](double t) { return static_cast<float>(0.4 * tone(880, t)); }),
        synthesise("ropeMotor", 1.0, motor(95)),
        synthesise("slewingMotor", 1.2, motor(60)),
        synthesise("trolleyMotor", 0.8, motor(140)),
        synthesise("concretePour", 2.0, pour()),
    };
    return sounds;
}

}  // namespace platform
