/*
 * Makes broken or deeply nested text from a caller's generator, so the same seed and input give
 * the same edits.
 */
#include "support/Mutation.h"

namespace testing_support {

std::string mutated(const std::string& text, std::mt19937& random, const std::string& alphabet) {
    std::string result = text;
    const int edits = 1 + static_cast<int>(random() % 4);
    // Erasing can empty the text, and random() % 0 is undefined, so the loop stops there; empty
    // input comes back unchanged.
    for (int edit = 0; edit < edits && !result.empty(); ++edit) {
        const size_t at = random() % result.size();
        switch (random() % 4) {
            case 0: result[at] = alphabet[random() % alphabet.size()]; break;
            case 1: result.erase(at, 1 + random() % 8); break;
            case 2: result.insert(at, 1, alphabet[random() % alphabet.size()]); break;
            default: result.insert(at, result.substr(at, random() % 64)); break;
        }
    }
    return result;
}

std::string nestedArrays(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

}  // namespace testing_support
