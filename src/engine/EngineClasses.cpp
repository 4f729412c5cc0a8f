#include "engine/EngineClasses.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/sprites/BitmapFont.h"
#include "engine/sprites/SpriteAtlas.h"

namespace engine {

void RegisterEngineClasses() {
    RegisterClasses<TextResource>();
    RegisterClasses<BitmapFont, SpriteAtlas>();
    RegisterClasses<AudioClip, AudioSource>();
    Resources::AddFileKind(".ogg", &AudioClip::FromFile);
}

} // namespace engine
