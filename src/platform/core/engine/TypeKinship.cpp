/*
 * Hands out class indices from one process-wide atomic counter and keeps each type's answers in a
 * vector grown on demand.
 */
#include "platform/core/engine/TypeKinship.h"

#include <atomic>

namespace platform {

std::size_t TypeKinship::nextIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void TypeKinship::remember(std::size_t index, bool yes) const {
    if (index >= answers_.size()) answers_.resize(index + 1, Answer::Unknown);
    answers_[index] = yes ? Answer::Yes : Answer::No;
}

}  // namespace platform
