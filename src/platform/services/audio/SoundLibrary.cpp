/*
 * Turns a directory of WAV files into named clips whose length is known before a sample is read.
 * loadSoundLibrary lists and sorts the files, wavSeconds walks the chunks of each for its length,
 * and the clip goes to the assets with its path. The first unusable file throws, so the clips
 * before it are already added and those after it are not.
 */
#include "platform/services/audio/SoundLibrary.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/services/audio/AudioClip.h"
#include "platform/core/engine/Assets.h"

namespace platform {

namespace {

constexpr int PcmFormat = 1;

// WAV numbers are little-endian, so the loop starts at the last byte: 0x44 0xAC gives 0xAC44, or
// 44100. Without the cast, bytes above 127 could be sign-extended and spoil the higher bits.
std::uint32_t little(const char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// The clip's length from the "fmt " and "data" chunks; the samples are skipped, not read.
double wavSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const auto fail = [&path](const std::string& why) { return SoundError(path + ": " + why); };
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::string(riff.data(), 4) != "RIFF" ||
        std::string(riff.data() + 8, 4) != "WAVE")
        throw fail("not a WAV file");
    std::uint32_t bytesPerSecond = 0;
    for (std::array<char, 8> chunk{}; in.read(chunk.data(), chunk.size());) {
        const std::string id(chunk.data(), 4);
        const std::uint32_t size = little(chunk.data() + 4, 4);
        if (id == "fmt ") {
            std::array<char, 16> format{};
            if (size < format.size() || !in.read(format.data(), format.size())) throw fail("truncated format chunk");
            if (little(format.data(), 2) != PcmFormat) throw fail("not uncompressed PCM");
            bytesPerSecond = little(format.data() + 8, 4);
            if (bytesPerSecond == 0 || little(format.data() + 12, 2) == 0) throw fail("no sample rate or channels");
            // Skips what is left of a longer format chunk and the pad byte after an odd size: a
            // size of 18 skips 2 bytes, a size of 16 none.
            in.seekg(size - format.size() + (size & 1), std::ios::cur);
        } else if (id == "data") {
            if (bytesPerSecond == 0) throw fail("sample data before the format chunk");
            // 176400 bytes at 88200 bytes a second last 2 seconds.
            return static_cast<double>(size) / bytesPerSecond;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    throw fail("no sample data");
}

}  // namespace

void loadSoundLibrary(Assets& assets, const std::string& directory) {
    // With an error code, a directory that cannot be opened gives an empty range instead of an
    // exception.
    std::error_code missing;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory, missing))
        if (entry.path().extension() == ".wav") files.push_back(entry.path());
    // Directory order is unspecified; sorting fixes the order of adding and which bad file is
    // reported first.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = file.stem().string();
        clip->file = file.string();
        clip->seconds = wavSeconds(clip->file);
        assets.add<AudioClip>(clip->name, clip);
    }
}

}  // namespace platform
