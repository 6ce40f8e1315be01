#include "ads/native/NativeText.h"

namespace ads {
namespace {

bool continuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The byte where character `limit` starts, or npos when the text has no more than `limit`.
std::size_t cutPoint(const std::string& text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (continuationByte(text[i])) continue;
        if (characters == limit) return i;
        ++characters;
    }
    return std::string::npos;
}

}  // namespace

std::string shortened(const std::string& text, std::size_t limit) {
    const std::size_t cut = cutPoint(text, limit);
    return cut == std::string::npos ? text : text.substr(0, cut) + "...";
}

std::string cutAt(const std::string& text, std::size_t limit) {
    const std::size_t cut = cutPoint(text, limit);
    return cut == std::string::npos ? text : text.substr(0, cut);
}

}  // namespace ads
