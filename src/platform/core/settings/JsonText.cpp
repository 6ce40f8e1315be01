#include "platform/core/settings/JsonText.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/core/settings/JsonDepth.h"

namespace platform {

namespace {

using Json = nlohmann::json;

constexpr std::size_t MaxShown = 40;

// At most MaxShown bytes, cut between characters, "..." marking the cut.
std::string cut(std::string text) {
    if (text.size() <= MaxShown) return text;
    std::size_t end = MaxShown - 3;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "...";
}

// Finds where a parse failed: the library reports the byte of a syntax error but not of a
// number too large for a double, so the text is read again just to find the place.
struct FaultLocator : JsonSaxReader {
    std::optional<std::size_t> byte;

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        byte = position;
        return false;
    }
};

// The library counts the line of the character after the fault, which is the next line when
// the fault ends a line; the line of the last character read is the one to show.
std::size_t lineOf(std::string_view text, std::size_t byte) {
    const std::size_t lastRead = std::min(byte, text.size());
    const auto before = text.substr(0, lastRead ? lastRead - 1 : 0);
    return 1 + static_cast<std::size_t>(std::ranges::count(before, '\n'));
}

}  // namespace

// Without the "[json.exception...] parse error at line 1, column 2: " head: the callers say where.
std::string describeJsonError(const Json::exception& error) {
    std::string detail = error.what();
    if (auto bracket = detail.find("] "); bracket != std::string::npos) detail.erase(0, bracket + 2);
    if (detail.starts_with("parse error"))
        if (auto colon = detail.find(": "); colon != std::string::npos) detail.erase(0, colon + 2);
    constexpr std::string_view LastRead = "; last read: '";
    if (auto read = detail.find(LastRead); read != std::string::npos) {
        const std::size_t from = read + LastRead.size();
        const std::size_t to = detail.rfind('\'');
        const std::string token = to > from ? detail.substr(from, to - from) : "";
        detail = detail.substr(0, from) + cut(token) + "'";
    }
    return detail;
}

Json parseJsonText(std::string_view text) {
    try {
        checkJsonDepth(text);
        return Json::parse(text);
    } catch (const JsonDepthError& error) {
        throw JsonTextError(error.what());
    } catch (const Json::exception& error) {
        FaultLocator locator;
        Json::sax_parse(text, &locator);
        const std::string at = locator.byte ? " at line " + std::to_string(lineOf(text, *locator.byte)) : "";
        throw JsonTextError("malformed JSON" + at + ": " + describeJsonError(error));
    }
}

std::string shortJson(const Json& value) { return cut(value.dump(-1, ' ', false, Json::error_handler_t::replace)); }

std::string describeJson(const Json& value) { return std::string(value.type_name()) + " " + shortJson(value); }

}  // namespace platform
