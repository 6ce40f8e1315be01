#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// One function per kind of outside input, each over raw bytes. A reader's own refusal is the
// expected outcome and is swallowed; anything else (a crash, a sanitizer report, an exception of
// another kind, a refusal that is not one error line) ends the process, so the fuzzer and the
// corpus replay test both see it.
namespace fuzzing {

using Bytes = std::span<const std::uint8_t>;
using Harness = void (*)(Bytes input);

void scene(Bytes input);
void prefabs(Bytes input);
void settingsFile(Bytes input);
void setFlag(Bytes input);
void script(Bytes input);
void feed(Bytes input);
void picture(Bytes input);
void animations(Bytes input);
void materials(Bytes input);
void store(Bytes input);

struct NamedHarness {
    std::string_view name;  // its folder under fuzz/ and its fuzzer's name, fuzz-<name>
    Harness run;
};

inline constexpr NamedHarness AllHarnesses[] = {
    {"scene", scene},       {"prefabs", prefabs}, {"settings", settingsFile}, {"set", setFlag},
    {"script", script},     {"feed", feed},       {"picture", picture},       {"animations", animations},
    {"materials", materials}, {"store", store},
};

// Stops the run with `what` on standard error: the input broke a promise of its reader.
[[noreturn]] void fail(std::string_view what);

}  // namespace fuzzing
