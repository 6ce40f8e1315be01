#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Which C++ classes a registered component type is, or derives from, learnt once per class
// asked about: getComponent<T> asks it for every component it passes, and a failed
// dynamic_cast costs a walk of the class tree with name comparisons.
class TypeKinship {
public:
    enum class Answer : std::int8_t { Unknown, No, Yes };

    // A small number of its own for each class ever asked about.
    template <class T>
    static std::size_t indexOf() {
        static const std::size_t index = nextIndex();
        return index;
    }

    Answer answer(std::size_t index) const { return index < answers_.size() ? answers_[index] : Answer::Unknown; }
    void remember(std::size_t index, bool yes) const;

private:
    static std::size_t nextIndex();

    // Filled in as classes are asked about, from any holder of the const type entry.
    mutable std::vector<Answer> answers_;
};

}  // namespace platform
