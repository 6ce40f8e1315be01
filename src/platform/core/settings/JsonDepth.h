#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Far above any real data file, far below the nesting at which copying or printing a value
// (both recursive) runs out of stack.
inline constexpr int maxJsonDepth = 256;

class JsonDepthError : public std::runtime_error {
public:
    JsonDepthError() : std::runtime_error("JSON nests too deep (more than " + std::to_string(maxJsonDepth) + " levels)") {}
};

// A SAX reader that takes every value and stops at a syntax error: a reader that looks for one
// thing overrides only that.
struct JsonSaxReader : nlohmann::json::json_sax_t {
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

// Throws JsonDepthError when `text` holds an array or object past maxJsonDepth; call it before
// nlohmann::json::parse. Malformed text passes: the parse reports it. A pass of its own
// because the library's parse with a callback, which could check the same, walks a whole
// list each time an object in it ends: a long list of objects took quadratic time.
void checkJsonDepth(std::string_view text);

}  // namespace platform
