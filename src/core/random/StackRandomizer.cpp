#include "core/random/StackRandomizer.h"

#include "core/utility/ArrayExtention.h"

StackRandomizer::StackRandomizer(int startValue, int count, int stackSize)
    : startValue(startValue), count(count), stackSize(std::min(stackSize, count - 1)) {}

int StackRandomizer::GetRandomIndex() {
    std::vector<int> candidates;
    for (int value = startValue; value < startValue + count; ++value)
        if (!ArrayExtention::ArrayContains(stack, value))
            candidates.push_back(value);
    const int pick = ArrayExtention::RandomObject(candidates);
    stack.push_back(pick);
    if (std::ssize(stack) > stackSize)
        ListQueueExtension::Dequeue(stack);
    return pick;
}
