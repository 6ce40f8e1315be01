#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace platform {

inline constexpr std::size_t unlistedSlot = std::numeric_limits<std::size_t>::max();

// Items waiting for the next pass, each listed at most once. An item keeps its own slot
// (the member `Slot`, unlistedSlot while it is not listed), so adding and removing cost
// O(1); a removed item leaves a gap that the pass skips.
template <class T, std::size_t T::*Slot>
class SlotList {
public:
    void add(T& item) {
        if (item.*Slot != unlistedSlot) return;
        item.*Slot = items_.size();
        items_.push_back(&item);
    }
    void remove(T& item) {
        if (item.*Slot == unlistedSlot) return;
        items_[item.*Slot] = nullptr;
        item.*Slot = unlistedSlot;
    }
    // Takes every item out and passes it to `visit`, in the order they were added; an item
    // added meanwhile is visited in the same pass, one removed meanwhile is not.
    template <class Visit>
    void drain(Visit&& visit) {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (T* item = items_[i]) {
                items_[i] = nullptr;
                item->*Slot = unlistedSlot;
                visit(*item);
            }
        items_.clear();
    }
    bool empty() const { return items_.empty(); }

private:
    std::vector<T*> items_;
};

}  // namespace platform
