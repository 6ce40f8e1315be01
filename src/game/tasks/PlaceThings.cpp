/*
 * Gives PlacementTarget five part names and their total; the array is static because the base
 * keeps only a span.
 */
#include "game/tasks/PlaceThings.h"

#include <string_view>

namespace game {
namespace {

constexpr std::string_view Accepted[] = {"Base", "Rod1", "Rod2", "Rod3", "Rod4"};
constexpr int Total = 5;

}  // namespace

PlaceThings::PlaceThings() : PlacementTarget(Accepted, Total) {}

void PlaceThings::describe(platform::TypeBuilder<PlaceThings>& type) { describeTarget(type); }

}  // namespace game
