// libFuzzer's entry point for the harness named by CS_FUZZ_HARNESS (fuzz/CMakeLists.txt makes
// one fuzzer per harness from this file).
#include <cstddef>
#include <cstdint>

#include "Harnesses.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::CS_FUZZ_HARNESS(fuzzing::Bytes(data, size));
    return 0;
}
