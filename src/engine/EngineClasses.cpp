/*
 * Registers the classes that content can name, from text resources to audio sources, and then the
 * loaders for its picture and sound files.
 */
#include "engine/EngineClasses.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TrailRenderer.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/BitmapFont.h"
#include "engine/sprites/SpriteAtlas.h"
#include "engine/sprites/SpriteRenderer.h"

namespace engine {

void RegisterEngineClasses() {
    RegisterClasses<TextResource>();
    RegisterClasses<BitmapFont, SpriteAtlas, SpriteRenderer>();
    RegisterClasses<Camera, Material, MeshRenderer, SortingGroup, SortingLayers, TrailRenderer>();
    RegisterClasses<Rig, Skeleton, BoneFollower, ParticleEmitter>();
    RegisterClasses<BoxCollider, BoxCollider2D, CircleCollider2D, CapsuleCollider2D, PolygonCollider2D>();
    RegisterClasses<AudioClip, AudioSource>();
    // The extension carries its dot, since ResourceStore compares it with what std::filesystem
    // gives. A store takes in only files whose extension is known when it is built, so these two
    // calls must come before that.
    Resources::AddFileKind(".png", &Texture::LoadBaked);
    Resources::AddFileKind(".ogg", &AudioClip::FromFile);
}

} // namespace engine
