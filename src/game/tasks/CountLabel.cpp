/*
 * Reads an on-screen label strictly as a whole number and returns the next one, throwing rather
 * than guessing when the text does not fit.
 */
#include "game/tasks/CountLabel.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "platform/core/engine/SceneObject.h"
#include "platform/frontend/ui/Text.h"

namespace game {
namespace {

constexpr std::string_view Spaces = " \t\r\n";

bool readWhole(std::string_view text, int& value) {
    const size_t first = text.find_first_not_of(Spaces);
    if (first == std::string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(Spaces) - first + 1);
    // from_chars accepts a minus but not a plus, so the plus is removed by hand; the second test
    // stops "+-5" from passing as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return false;
    }
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both tests matter: "12a" parses as 12 but stops before the end, and a number too big for int
    // sets error.
    return error == std::errc() && stop == end;
}

}  // namespace

int nextCount(const platform::Text& label) {
    int count = 0;
    if (!readWhole(label.text, count))
        throw std::runtime_error("the count label \"" + label.sceneObject().path() + "\" holds \"" + label.text +
                                 "\", not a whole number");
    // Adding 1 to the largest int would overflow, which is undefined for signed values.
    if (count == std::numeric_limits<int>::max())
        throw std::runtime_error("the count label \"" + label.sceneObject().path() + "\" holds \"" + label.text +
                                 "\", too large to count on from");
    return count + 1;
}

}  // namespace game
