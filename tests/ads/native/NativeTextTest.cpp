#include <gtest/gtest.h>

#include <string>

#include "ads/native/NativeText.h"

namespace {

// Limits count characters, so a text of accented letters or emoji is cut where a reader sees
// the limit, and never inside a character.
TEST(NativeText, LimitsCountCharactersNotBytes) {
    struct Case {
        std::string text;
        size_t limit;
        std::string shortened, cut;
    };
    const std::string umlauts = "äöüäöüäöüä";  // 10 characters, 20 bytes
    for (const Case& c : {Case{umlauts, 10, umlauts, umlauts}, Case{umlauts + "ß", 10, umlauts + "...", umlauts},
                          Case{"Kran 🏗️ bauen", 5, "Kran ...", "Kran "},
                          Case{"Kran 🏗️ bauen", 6, "Kran 🏗...", "Kran 🏗"}, Case{"", 3, "", ""}}) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.limit));
        EXPECT_EQ(ads::shortened(c.text, c.limit), c.shortened);
        EXPECT_EQ(ads::cutAt(c.text, c.limit), c.cut);
    }
}

}  // namespace
