#pragma once

#include "Job.h"

namespace bake {

// The sprites of all the job's drawings, as a SpriteAtlas and its pages.
Outputs BakeAtlas(const Job& job);
// The same, with every pivot at the drawing's origin.
Outputs BakeRigAtlas(const Job& job);

// A whole drawing at its own size, with straight alpha.
std::string RenderPng(const Source& source);

} // namespace bake
