#include "platform/core/settings/JsonDepth.h"

namespace platform {

const nlohmann::json::parser_callback_t& jsonDepthLimit() {
    static const nlohmann::json::parser_callback_t limit = [](int depth, nlohmann::json::parse_event_t event,
                                                              nlohmann::json&) {
        const bool opens =
            event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= maxJsonDepth) throw JsonDepthError();
        return true;
    };
    return limit;
}

}  // namespace platform
