#pragma once

#include "core/random/ShuffleHelper.h"

// Deals its items out in random order, each once before any comes again.
template <class T>
class ShuffleAnimationsContainer {
public:
    explicit ShuffleAnimationsContainer(std::vector<T> initialList) : animationList(std::move(initialList)) {}

    // The next one; a default value when there are none.
    T ActualAnimationType() {
        if (animationList.empty())
            return T{};
        if (actualIndex == 0)
            ShuffleHelper::Shuffle(animationList);
        const T next = animationList[actualIndex];
        actualIndex = (actualIndex + 1) % animationList.size();
        return next;
    }

private:
    std::vector<T> animationList;
    std::size_t actualIndex = 0;
};
