#include "ads/mediation/AdSequence.h"

#include <utility>

namespace ads {

bool AdSequence::IsFirst() { return std::exchange(isFirst, false); }

}  // namespace ads

namespace platform {

namespace {

template <class V>
Producer<V> member(const nlohmann::json& value, const char* name, V fallback, FieldContext& context) {
    if (!value.contains(name)) return constant(std::move(fallback));
    try {
        return FieldCodec<V>::compile(value[name], context);
    } catch (const FieldError& error) {
        throw FieldError(std::string("\"") + name + "\": " + error.what());
    }
}

}  // namespace

Producer<ads::AdSequence> FieldCodec<ads::AdSequence>::compile(const nlohmann::json& value, FieldContext& context) {
    if (!value.is_object()) throw FieldError("expected an ad sequence object, got " + describeJson(value));
    for (const auto& [name, ignored] : value.items())
        if (name != "adSequence" && name != "failOver" && name != "failOver2" && name != "skipFirst")
            throw FieldError("unknown member \"" + name + "\" (members: adSequence, failOver, failOver2, skipFirst)");
    // The rotation is indexed on every request: an empty one could never show anything.
    if (!value.contains("adSequence") || (value["adSequence"].is_array() && value["adSequence"].empty()))
        throw FieldError("\"adSequence\" must name at least one network");
    const ads::AdSequence defaults;
    auto networks = member(value, "adSequence", defaults.adSequence, context);
    auto failOver = member(value, "failOver", defaults.failOver, context);
    auto failOver2 = member(value, "failOver2", defaults.failOver2, context);
    auto skipFirst = member(value, "skipFirst", defaults.skipFirst, context);
    return [=](const LiveObjects& live) {
        ads::AdSequence sequence;
        sequence.adSequence = networks(live);
        sequence.failOver = failOver(live);
        sequence.failOver2 = failOver2(live);
        sequence.skipFirst = skipFirst(live);
        return sequence;
    };
}

}  // namespace platform
