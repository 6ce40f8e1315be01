#include "platform/core/settings/JsonDepth.h"

namespace platform {
namespace {

// Counts how deep the reader is and stops at the first array or object past the limit.
struct DepthCheck : JsonSaxReader {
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

    bool start_object(std::size_t) override { return opens(); }
    bool end_object() override { return closes(); }
    bool start_array(std::size_t) override { return opens(); }
    bool end_array() override { return closes(); }
};

}  // namespace

void checkJsonDepth(std::string_view text) {
    DepthCheck check;
    nlohmann::json::sax_parse(text, &check);
}

}  // namespace platform
