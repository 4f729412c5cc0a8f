/*
 * Reads the virtual screen's size from the current world's settings on each call, and keeps no
 * copy of it.
 */
#include "engine/host/Screen.h"

#include "engine/scene/World.h"

namespace engine {

int Screen::Width() {
    return World::Current().Settings().screenWidth;
}

int Screen::Height() {
    return World::Current().Settings().screenHeight;
}

Vector2 Screen::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

} // namespace engine
