/*
 * Checks where rays meet a plane, from the front, from behind, at a slant, pointing away and
 * parallel to it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/services/physics/Plane.h"

using platform::Plane;
using platform::Ray;

namespace {

TEST(Plane, RaysMeetItFromEitherSideButNotBehindOrAlongIt) {
    const Plane plane({0, 0, -2}, {0, 0, 5});  // facing -Z through z = 5; the normal is normalised
    struct Case {
        Ray ray;
        std::optional<float> along;
    };
    // The slanted ray has direction (0, 0.6, 0.8) after normalising, so it needs 5 / 0.8 = 6.25 to
    // reach z 5.
    const Case cases[] = {
        {{{1, 2, 0}, {0, 0, 1}}, 5.0f},
        {{{1, 2, 9}, {0, 0, -1}}, 4.0f},
        {{{0, 0, 0}, glm::normalize(glm::vec3(0, 3, 4))}, 6.25f},
        {{{0, 0, 9}, {0, 0, 1}}, std::nullopt},
        {{{0, 0, 0}, {1, 0, 0}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto along = plane.raycast(c.ray);
        // Stops on a mismatch, so both values exist when they are dereferenced below.
        ASSERT_EQ(along.has_value(), c.along.has_value()) << c.ray.origin.z;
        if (along) {
            EXPECT_NEAR(*along, *c.along, 1e-5);
            EXPECT_NEAR(c.ray.point(*along).z, 5, 1e-5);
        }
    }
}

}  // namespace
