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

// A loop's end runs on into its start over this long, so noise wraps without a crack.
constexpr double LoopBlendSeconds = 0.05;

struct Sound {
    std::string name;
    double seconds;
    std::function<float(double)> wave;
    bool loop = false;
};

std::int16_t sample(double value) { return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767)); }

// A loop plays seamlessly, so it has no fades; the wave is read a little past its end and that
// part is blended into the start.
std::vector<std::int16_t> synthesise(const Sound& sound) {
    const auto count = static_cast<size_t>(sound.seconds * SampleRate);
    const auto blend = sound.loop ? static_cast<size_t>(LoopBlendSeconds * SampleRate) : 0;
    std::vector<double> wave(count + blend);
    for (size_t i = 0; i < wave.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double fade = sound.loop ? 1.0 : std::min({1.0, t / FadeSeconds, (sound.seconds - t) / FadeSeconds});
        wave[i] = sound.wave(t) * fade;
    }
    for (size_t i = 0; i < blend; ++i) {
        const double in = static_cast<double>(i) / static_cast<double>(blend);
        wave[i] = wave[i] * in + wave[count + i] * (1 - in);
    }
    std::vector<std::int16_t> samples(count);
    std::transform(wave.begin(), wave.begin() + static_cast<std::ptrdiff_t>(count), samples.begin(), sample);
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

// Noise through a one-pole low pass (`smoothing` near 0 keeps only the rumble); a fixed seed
// makes the same file every time.
class Noise {
public:
    explicit Noise(double smoothing) : smoothing_(smoothing) {}
    double operator()() {
        state_ = state_ * 1664525u + 1013904223u;
        const double white = static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24) * 2 - 1;
        smooth_ += smoothing_ * (white - smooth_);
        return smooth_;
    }

private:
    double smoothing_;
    std::uint32_t state_ = 12345;
    double smooth_ = 0;
};

// Like a stream of wet concrete.
std::function<float(double)> pour() {
    return [noise = Noise(0.08)](double) mutable { return static_cast<float>(1.5 * noise()); };
}

// Oil hissing through valves over the pump's whine, pulsing with its pistons. Whole cycles a
// second, so the loop meets itself.
std::function<float(double)> hydraulics() {
    return [hiss = Noise(0.3)](double t) mutable {
        const double whine = tone(220, t) + 0.4 * tone(330, t) + 0.2 * tone(440, t);
        const double pulse = 0.75 + 0.25 * tone(12, t);
        return static_cast<float>(0.35 * (0.6 * hiss() + 0.25 * whine) * pulse);
    };
}

// A diesel's firing: a buzzy stack of harmonics over a slow knock. The game raises its pitch
// with the speed.
std::function<float(double)> truckEngine() {
    return [rumble = Noise(0.05)](double t) mutable {
        double buzz = 0;
        for (int harmonic = 1; harmonic <= 6; ++harmonic) buzz += tone(56.0 * harmonic, t) / harmonic;
        const double knock = 0.7 + 0.3 * tone(28, t);
        return static_cast<float>(0.22 * (buzz * knock + 0.8 * rumble()));
    };
}

// A short tone shaped by an attack and an exponential decay.
double pluck(double hertz, double t, double decay) {
    if (t < 0) return 0;
    return tone(hertz, t) * std::min(1.0, t / 0.004) * std::exp(-t * decay);
}

double noteHertz(int semitonesFromA4) { return 440 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Notes in a row, `step` seconds apart, each sounding for `step` seconds.
double arpeggio(const std::vector<int>& notes, double step, double t, double decay) {
    const auto index = static_cast<size_t>(t / step);
    if (index >= notes.size()) return 0;
    const double local = t - static_cast<double>(index) * step;
    return pluck(noteHertz(notes[index]), local, decay) * std::min(1.0, (step - local) / 0.01);
}

// A music loop: a soft pad on each chord and a plucked figure over it, every note ending
// inside the loop so that it wraps cleanly. `chords` holds three notes each.
struct Tune {
    std::vector<std::vector<int>> chords;
    std::vector<int> figure;  // one bar's notes, relative to the chord's root
    double barSeconds;
    int bass;                 // octaves below the root, for the bass note (0: none)
};

double pad(const std::vector<int>& chord, double t, double seconds) {
    const double swell = std::min({1.0, t / 0.3, (seconds - t) / 0.3});
    double sum = 0;
    for (int note : chord) sum += tone(noteHertz(note), t) + 0.3 * tone(2 * noteHertz(note), t);
    return swell * sum / static_cast<double>(chord.size());
}

std::function<float(double)> music(Tune tune) {
    return [tune](double t) {
        const auto bar = static_cast<size_t>(t / tune.barSeconds) % tune.chords.size();
        const double local = std::fmod(t, tune.barSeconds);
        const std::vector<int>& chord = tune.chords[bar];
        std::vector<int> figure;
        for (int step : tune.figure) figure.push_back(chord[0] + step);
        const double step = tune.barSeconds / static_cast<double>(figure.size());
        double value = 0.18 * pad(chord, local, tune.barSeconds) + 0.3 * arpeggio(figure, step, local, 9);
        if (tune.bass) {
            const double beat = tune.barSeconds / 4;
            const double hertz = noteHertz(chord[0] - 12 * tune.bass);
            value += 0.35 * pluck(hertz, std::fmod(local, beat), 5) * std::min(1.0, (beat - std::fmod(local, beat)) / 0.01);
        }
        return static_cast<float>(value);
    };
}

// Semitones from A4: C4 -9, D4 -7, E4 -5, F4 -4, G4 -2, A4 0, B4 2, C5 3.
Tune menuTune() {
    return {{{-9, -5, -2}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}}, {12, 7, 4, 7, 12, 16, 12, 7}, 2.0, 0};
}

Tune playTune() {
    return {{{0, 3, 7}, {-4, 0, 3}, {-9, -5, -2}, {-2, 2, 5}}, {0, 12, 7, 12, 3, 12, 7, 15}, 1.6, 2};
}

std::vector<Sound> gameSounds() {
    return {
        {"click", 0.05, [](double t) { return static_cast<float>(0.6 * tone(1800, t) * std::exp(-t * 90)); }},
        {"beep", 0.2, [](double t) { return static_cast<float>(0.4 * tone(880, t)); }},
        {"ropeMotor", 1.0, motor(95)},
        {"slewingMotor", 1.2, motor(60)},
        {"trolleyMotor", 0.8, motor(140)},
        {"concretePour", 2.0, pour()},
        {"hydraulics", 1.0, hydraulics(), true},
        {"truckEngine", 1.0, truckEngine(), true},
        {"pickUp", 0.18, [](double t) { return static_cast<float>(0.5 * tone(400 + 3000 * t, t) * std::exp(-t * 12)); }},
        {"putDown", 0.3, [thud = Noise(0.1)](double t) mutable {
             return static_cast<float>((0.6 * tone(110 - 120 * t, t) + 0.5 * thud()) * std::exp(-t * 18));
         }},
        {"placed", 0.5, [](double t) {
             return static_cast<float>(0.4 * (pluck(noteHertz(15), t, 8) + pluck(noteHertz(22), t - 0.12, 8)));
         }},
        // Two low buzzes falling a third, unlike every sound of success.
        {"refused", 0.36, [](double t) {
             const double hertz = t < 0.16 ? 196 : 156;
             const double local = t < 0.16 ? t : t - 0.18;
             if (local < 0) return 0.0f;
             const double buzz = tone(hertz, local) + 0.4 * tone(2 * hertz, local) + 0.25 * tone(3 * hertz, local);
             return static_cast<float>(0.3 * buzz * std::clamp((0.16 - local) / 0.01, 0.0, 1.0) * std::exp(-local * 6));
         }},
        {"levelComplete", 1.4, [](double t) {
             const double run = arpeggio({3, 7, 10, 15}, 0.14, t, 6) + (t > 0.56 ? pluck(noteHertz(15), t - 0.56, 3) : 0);
             return static_cast<float>(0.4 * run);
         }},
        {"menuMusic", 8.0, music(menuTune()), true},
        {"playMusic", 6.4, music(playTune()), true},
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
