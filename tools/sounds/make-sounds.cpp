// Writes the game's synthesised sounds into a folder as WAV files (16-bit mono PCM), the form
// the game loads sounds in. The sounds are committed in assets/sounds; run this after changing
// one here: cmake --build --preset default --target sounds
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 22050;
// A few milliseconds of fade at each end keep the starts and ends from clicking.
constexpr double FadeSeconds = 0.005;

struct Sound {
    std::string name;
    double seconds;
    std::function<float(double)> wave;
};

std::vector<std::int16_t> synthesise(const Sound& sound) {
    const auto count = static_cast<size_t>(sound.seconds * SampleRate);
    std::vector<std::int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double fade = std::min({1.0, t / FadeSeconds, (sound.seconds - t) / FadeSeconds});
        const double value = std::clamp(sound.wave(t) * fade, -1.0, 1.0);
        samples[i] = static_cast<std::int16_t>(std::lround(value * 32767));
    }
    return samples;
}

double tone(double hertz, double t) { return std::sin(2 * std::numbers::pi * hertz * t); }

// A motor hum: a fundamental with two overtones and a slow wobble.
std::function<float(double)> motor(double hertz) {
    return [hertz](double t) {
        const double hum = tone(hertz, t) + 0.5 * tone(2 * hertz, t) + 0.25 * tone(3 * hertz, t);
        return static_cast<float>(0.25 * hum * (0.85 + 0.15 * tone(4, t)));
    };
}

// Low-passed noise, like a stream of wet concrete; a fixed seed makes the same file every time.
std::function<float(double)> pour() {
    return [state = std::uint32_t{12345}, smooth = 0.0](double) mutable {
        state = state * 1664525u + 1013904223u;
        const double noise = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
        smooth += 0.08 * (noise - smooth);
        return static_cast<float>(1.5 * smooth);
    };
}

std::vector<Sound> gameSounds() {
    return {
        {"click", 0.05, [](double t) { return static_cast<float>(0.6 * tone(1800, t) * std::exp(-t * 90)); }},
        {"beep", 0.2, [](double t) { return static_cast<float>(0.4 * tone(880, t)); }},
        {"ropeMotor", 1.0, motor(95)},
        {"slewingMotor", 1.2, motor(60)},
        {"trolleyMotor", 0.8, motor(140)},
        {"concretePour", 2.0, pour()},
    };
}

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out << "RIFF";
    put(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, SampleRate, 4);
    put(out, SampleRate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out << "data";
    put(out, dataBytes, 4);
    for (std::int16_t sample : samples) put(out, static_cast<std::uint16_t>(sample), 2);
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-sounds FOLDER\n";
        return 2;
    }
    for (const Sound& sound : gameSounds()) {
        const std::string path = std::string(argv[1]) + "/" + sound.name + ".wav";
        if (!writeWav(path, synthesise(sound))) {
            std::cerr << "make-sounds: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
