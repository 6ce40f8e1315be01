#pragma once

#include <random>
#include <string>

namespace testing_support {

// A copy of `text` with one to four random edits, each one of: a character replaced by one of
// `alphabet`, up to eight removed, one inserted, or up to 64 repeated in place.
std::string mutated(const std::string& text, std::mt19937& random, const std::string& alphabet);

// `depth` arrays inside each other: "[[...]]".
std::string nestedArrays(int depth);

// The seeds of a mutation run in turn, so each gets its share of the rounds.
template <class Seeds>
const auto& seedOf(const Seeds& seeds, int round) {
    return seeds[static_cast<std::size_t>(round) % std::size(seeds)];
}

}  // namespace testing_support
