#pragma once

#include "engine/render/FrameBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestWorld.h"

// A square in the middle of what the world's camera sees, with a picture of its own, that tells whether a frame draws
// that camera's view or leaves it out.
class WorldMarker {
public:
    explicit WorldMarker(TestWorld& world);

    // Builds a frame to look.
    bool IsDrawn();

private:
    engine::Ref<engine::MeshRenderer> marker;
    engine::FrameBuilder frame;
};
