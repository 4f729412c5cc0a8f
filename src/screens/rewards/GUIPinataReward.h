#pragma once

#include "screens/home/GUIReward.h"

// The same display of a bat, for templates that name its parts after the bat.
class GUIPinataReward : public GUIReward {
public:
    static void Describe(engine::Fields<GUIPinataReward>& fields);
};
