/*
 * Converts enum values to text and back through a table of pairs that the enum's owner supplies.
 * An enum qualifies by having an enumEntries overload, which is checked at compile time; parsing
 * and naming then read that same table, so they must agree in both directions.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/core/engine/EnumNames.h"

using namespace platform;

namespace {

// Names that differ from the enumerators, so the test shows the table is what is read.
enum class Gear { Reverse, Neutral, First };
constexpr std::array<std::pair<Gear, std::string_view>, 3> gearNames{
    {{Gear::Reverse, "R"}, {Gear::Neutral, "neutral"}, {Gear::First, "First"}}};
// The unnamed parameter serves only to select the overload by enum type; its value is not read.
std::span<const std::pair<Gear, std::string_view>> enumEntries(Gear) { return gearNames; }

enum class Unnamed { A };

static_assert(NamedEnum<Gear>);
static_assert(!NamedEnum<Unnamed>);
static_assert(!NamedEnum<int>);

TEST(EnumNames, NamesAndParsesThroughTheEntryTable) {
    struct Case {
        std::string_view text;
        std::optional<Gear> parsed;
    };
    // Matching is exact: enumerator names missing from the table, other letter case, a trailing
    // space and empty text give no value.
    const Case cases[] = {
        {"R", Gear::Reverse},
        {"neutral", Gear::Neutral},
        {"First", Gear::First},
        {"Reverse", std::nullopt},
        {"Neutral", std::nullopt},
        {"first", std::nullopt},
        {"Second", std::nullopt},
        {"First ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseEnum<Gear>(c.text), c.parsed) << "'" << c.text << "'";
        if (c.parsed) {
            EXPECT_EQ(enumName(*c.parsed), c.text);
        }
    }
}

TEST(EnumNames, AValueWithoutAnEntryThrowsNamingItsNumber) {
    try {
        // The cast is well defined, since an enum class has int as its underlying type and can
        // hold 7 without an enumerator for it.
        enumName(static_cast<Gear>(7));
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "enumeration value 7 has no entry");
    }
}

}  // namespace
