#pragma once

namespace engine {
class DrawList;
}

namespace playtest {

// The share of the screen that a frame's triangles cover, added up over all of them: what a graphics device that
// shades every pixel it covers pays for, clear or hidden. The depth masks, which shade no colour, are left out.
double ScreensCovered(const engine::DrawList& list);

} // namespace playtest
