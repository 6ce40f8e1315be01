// Every file of a harness's corpus and crash folders, run through that harness: the seeds stay
// readable and every input that once broke a reader stays mended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "Harnesses.h"

namespace {

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class FuzzReplay : public testing::TestWithParam<fuzzing::NamedHarness> {};

TEST_P(FuzzReplay, EveryKeptInputIsTakenOrRefusedCleanly) {
    const std::filesystem::path folder = std::filesystem::path(CS_FUZZ_DIR) / GetParam().name;
    int replayed = 0;
    for (const char* kept : {"corpus", "crashes"}) {
        if (!std::filesystem::is_directory(folder / kept)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder / kept)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
            // A crash ends the process before any trace is printed: name the input first.
            std::cerr << "replaying fuzz/" << entry.path().lexically_relative(CS_FUZZ_DIR).string() << "\n";
            GetParam().run(bytesOf(entry.path()));
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0) << "no seeds in " << folder.lexically_relative(CS_FUZZ_DIR).string() << "/corpus";
}

INSTANTIATE_TEST_SUITE_P(Harnesses, FuzzReplay, testing::ValuesIn(fuzzing::AllHarnesses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
