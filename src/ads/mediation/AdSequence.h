#pragma once

#include <vector>

#include "ads/mediation/AdEnums.h"

namespace platform {
template <class R>
class RecordBuilder;
}

namespace ads {

// One configured rotation of ad networks, with up to two fall-backs. Its position and its
// first-request flag live in memory only: every run starts at entry 0.
class AdSequence {
public:
    // May be empty (a placeholder nobody requests); a request of an empty one shows nothing.
    std::vector<AdNetwork> adSequence;
    AdNetwork failOver = AdNetwork::EMPTY;
    AdNetwork failOver2 = AdNetwork::EMPTY;
    bool skipFirst = true;

    int Count() const { return count; }
    void Count(int value) { count = value; }
    // True at most once: reading it consumes the flag.
    bool IsFirst();

    // Scene data: {"adSequence": [names...], "failOver"?: name, "failOver2"?: name, "skipFirst"?: bool}.
    static void describe(platform::RecordBuilder<AdSequence>& record);

private:
    int count = 0;
    bool isFirst = true;
};

}  // namespace ads
