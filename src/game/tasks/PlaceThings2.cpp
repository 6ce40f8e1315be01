/*
 * Gives PlacementTarget four pane names and their total; the array must outlive the base's span
 * over it.
 */
#include "game/tasks/PlaceThings2.h"

#include <string_view>

namespace game {
namespace {

constexpr std::string_view Accepted[] = {"glass1", "glass2", "glass3", "glass4"};
constexpr int Total = 4;

}  // namespace

PlaceThings2::PlaceThings2() : PlacementTarget(Accepted, Total) {}

void PlaceThings2::describe(platform::TypeBuilder<PlaceThings2>& type) { describeTarget(type); }

}  // namespace game
