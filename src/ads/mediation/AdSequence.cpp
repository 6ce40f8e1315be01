/*
 * Lets a rotation skip its first request once, and maps its four configured fields to scene data.
 */
#include "ads/mediation/AdSequence.h"

#include <utility>

#include "platform/core/scene/FieldCodec.h"

namespace ads {

// exchange stores false and returns the old value: true, then false.
bool AdSequence::IsFirst() { return std::exchange(isFirst, false); }

void AdSequence::describe(platform::RecordBuilder<AdSequence>& record) {
    record.expects("an ad sequence object")
        .member("adSequence", &AdSequence::adSequence)
        .member("failOver", &AdSequence::failOver)
        .member("failOver2", &AdSequence::failOver2)
        .member("skipFirst", &AdSequence::skipFirst);
}

}  // namespace ads
