#pragma once

namespace platform {
class Text;
}

namespace game {

// The jobs keep their progress only in an on-screen label, as decimal digits. The count after
// the label's, or std::runtime_error naming the label and what it holds when that is not a
// whole number (surrounding spaces and a sign are allowed) or cannot be counted on from.
int nextCount(const platform::Text& label);

}  // namespace game
