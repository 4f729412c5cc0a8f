#pragma once

#include <string_view>

namespace engine {
class ContentCheck;
}

namespace MapPoints {

// Of the level that is played next.
int Current();
// Fails unless a player who wins every level collects an item on this point, after the one on the point before.
void RequireCollectable(engine::ContentCheck& check, std::string_view item, int point, int previousPoint);

} // namespace MapPoints
