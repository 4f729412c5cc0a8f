#include "engine/EngineClasses.h"

#include "engine/assets/Resources.h"
#include "engine/sprites/BitmapFont.h"
#include "engine/sprites/SpriteAtlas.h"

namespace engine {

void RegisterEngineClasses() {
    RegisterClasses<TextResource>();
    RegisterClasses<BitmapFont, SpriteAtlas>();
}

} // namespace engine
