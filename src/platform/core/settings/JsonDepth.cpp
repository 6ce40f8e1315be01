#include "platform/core/settings/JsonDepth.h"

namespace platform {
namespace {

// Counts how deep the reader is and stops at the first array or object past the limit.
struct DepthCheck : nlohmann::json::json_sax_t {
    int depth = 0;

    bool opens() {
        if (depth >= maxJsonDepth) throw JsonDepthError();
        ++depth;
        return true;
    }
    bool closes() {
        --depth;
        return true;
    }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return opens(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return closes(); }
    bool start_array(std::size_t) override { return opens(); }
    bool end_array() override { return closes(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

}  // namespace

void checkJsonDepth(std::string_view text) {
    DepthCheck check;
    nlohmann::json::sax_parse(text, &check);
}

}  // namespace platform
