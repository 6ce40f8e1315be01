/*
 * Checks the frame cap that FramePacing picks from the seconds without input and whether something
 * is held.
 */
#include <gtest/gtest.h>

#include "app/FramePacing.h"

namespace app {
namespace {

// The idle cap starts at exactly 3 s: 2.9 gives 60, 3 gives 15.
TEST(FramePacing, DropsToTheIdleCapOnlyWhenLeftAloneAndNothingIsHeld) {
    const FramePacing pacing{60, 15, 3};
    const struct {
        double quietSeconds;
        bool held;
        int cap;
    } cases[] = {
        {0, false, 60},
        {2.9, false, 60},
        {3, false, 15},
        {30, false, 15},
        {30, true, 60},  // a held button sends no events
        {3, true, 60},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pacing.cap(c.quietSeconds, c.held), c.cap) << c.quietSeconds << " s quiet, held " << c.held;

    // A 0 in either place means no such cap; otherwise the lower one wins.
    EXPECT_EQ((FramePacing{0, 15, 3}.cap(30, false)), 0) << "no cap stays no cap";
    EXPECT_EQ((FramePacing{60, 0, 3}.cap(30, false)), 60) << "no idle cap";
    EXPECT_EQ((FramePacing{10, 15, 3}.cap(30, false)), 10) << "never above the cap";
}

}  // namespace
}  // namespace app
