#pragma once

#include <cstddef>
#include <string>

namespace ads {

// Limits count characters (code points of the UTF-8 text), so a cut never splits one.

// A text longer than `limit` characters becomes its first `limit` followed by "...".
std::string shortened(const std::string& text, std::size_t limit);
// A text longer than `limit` characters loses the rest.
std::string cutAt(const std::string& text, std::size_t limit);

}  // namespace ads
