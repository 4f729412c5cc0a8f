#pragma once

#include <vector>

// Picks among `count` consecutive numbers, never one of its last `stackSize` picks. There is at least one number.
class StackRandomizer {
public:
    StackRandomizer(int count, int stackSize) : StackRandomizer(0, count, stackSize) {}
    StackRandomizer(int startValue, int count, int stackSize);

    int GetRandomIndex();

private:
    int startValue;
    int count;
    int stackSize;
    std::vector<int> stack; // the recent picks, oldest first
};
