#pragma once

#include "engine/scene/Component.h"

// The egg that the player taps open.
class GUIEgg : public engine::Component {
public:
    static inline engine::Event<> OnEggCrashed;
};
