#pragma once

#include "engine/math/Vector.h"

namespace engine {

// The virtual screen, fixed for the run: 2208 pixels wide, with the window's aspect at launch, always in landscape.
class Screen {
public:
    static int Width();
    static int Height();
    static Vector2 Size();
    // That of a phone of this resolution, which is what touch tolerances and the asset platform are chosen by.
    static float Dpi() { return 401; }
};

} // namespace engine
