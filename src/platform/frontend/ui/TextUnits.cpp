#include "platform/frontend/ui/TextUnits.h"

namespace platform {
namespace {

constexpr char32_t replacement = 0xFFFD;

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

void appendCodePoint(std::string& out, char32_t point) {
    const auto byte = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (point < 0x80) {
        byte(point);
    } else if (point < 0x800) {
        byte(0xC0 | (point >> 6));
        byte(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        byte(0xE0 | (point >> 12));
        byte(0x80 | ((point >> 6) & 0x3F));
        byte(0x80 | (point & 0x3F));
    } else {
        byte(0xF0 | (point >> 18));
        byte(0x80 | ((point >> 12) & 0x3F));
        byte(0x80 | ((point >> 6) & 0x3F));
        byte(0x80 | (point & 0x3F));
    }
}

// The code point starting at `at`, advancing it; surrogates in three-byte form decode as
// themselves. Malformed sequences give U+FFFD for their first byte.
char32_t decodeAt(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + static_cast<size_t>(length) > text.size()) {
        ++at;
        return lead < 0x80 ? lead : replacement;
    }
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
        if (!isContinuation(next)) {
            ++at;
            return replacement;
        }
        point = (point << 6) | (next & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[length] || point > 0x10FFFF) {
        ++at;
        return replacement;
    }
    at += static_cast<size_t>(length);
    return point;
}

}  // namespace

std::u16string utf16Units(std::string_view utf8) {
    std::u16string units;
    for (size_t at = 0; at < utf8.size();) {
        const char32_t point = decodeAt(utf8, at);
        if (point < 0x10000) {
            units.push_back(static_cast<char16_t>(point));
        } else {
            units.push_back(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
        }
    }
    return units;
}

void appendUtf16Unit(std::string& utf8, char16_t unit) {
    constexpr size_t surrogateBytes = 3;
    if (isLowSurrogate(unit) && utf8.size() >= surrogateBytes) {
        size_t at = utf8.size() - surrogateBytes;
        const char32_t high = decodeAt(utf8, at);
        if (isHighSurrogate(high) && at == utf8.size()) {
            utf8.resize(utf8.size() - surrogateBytes);
            appendCodePoint(utf8, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
            return;
        }
    }
    appendCodePoint(utf8, unit);
}

}  // namespace platform
