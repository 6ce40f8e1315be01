#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// What is wrong with the text of a JSON file, without the file: each reader puts its own
// "<file>: " before it.
class JsonTextError : public std::runtime_error {
public:
    explicit JsonTextError(const std::string& what) : std::runtime_error(what) {}
};

// Every data file's parse: the nesting limit of JsonDepth.h, and one JsonTextError for any
// fault ("malformed JSON at line 3: ..."), never the library's own exceptions or texts.
nlohmann::json parseJsonText(std::string_view text);

// The library's message without its own labels, and with any text it quotes cut short.
std::string describeJsonError(const nlohmann::json::exception& error);

// A value in an error message: the start of its text, so a megabyte of bad value gives a
// short line; describeJson puts its kind before it.
std::string shortJson(const nlohmann::json& value);
std::string describeJson(const nlohmann::json& value);

}  // namespace platform
