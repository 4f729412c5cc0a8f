/*
 * Registers the types of the core folder with the engine, from managers and pools to tweens,
 * meshes and atlases, so that content can use them. RegisterGameClasses calls the one function
 * here, which takes nothing and returns nothing. The types are passed as template arguments, so
 * each has to be declared by an included header, and a misspelt name stops the build.
 */
#include "app/classes/Classes.h"

#include "core/atlases/tmTextureCollection.h"
#include "core/atlases/tmTextureRender.h"
#include "core/audio/SoundManager.h"
#include "core/audio/SoundsSourceController.h"
#include "core/batching/tmBatchObject.h"
#include "core/batching/tmBatchingManager.h"
#include "core/batching/tmDynamicGridParentAssigner.h"
#include "core/effects/AutoReturnToPoolEffect.h"
#include "core/effects/EffectsScale.h"
#include "core/effects/MoonHandler.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/meshes/CircleColoredMesh.h"
#include "core/meshes/ColorQuad.h"
#include "core/meshes/GradientQuad.h"
#include "core/meshes/Grid.h"
#include "core/meshes/TorMesh.h"
#include "core/meshes/TrapezoidMesh.h"
#include "core/pools/PoolManager.h"
#include "core/scheduling/Scheduler.h"
#include "core/shell/GameManager.h"
#include "core/shell/SplashScreen.h"
#include "core/text/LocalisationManager.h"
#include "core/tweens/CameraTweens.h"
#include "core/tweens/InterfaceTweens.h"
#include "core/tweens/RenderTweens.h"
#include "core/tweens/TransformTweens.h"
#include "core/tweens/TweenColor.h"
#include "core/tweens/TweensCurves.h"
#include "core/utility/SortingLayerRenderer.h"
#include "core/vibration/VibrationManager.h"
#include "core/vibration/VibrationSettings.h"
#include "core/world/BaseObjectColliderReporter.h"

using engine::RegisterClasses;

// RegisterClasses is not declared in Classes.h, so it reaches this file through the headers of the
// game's classes.
void RegisterCoreClasses() {
    RegisterClasses<GameManager, SplashScreen, Scheduler, LocalisationManager>();
    // BaseObject, ObjectPool and PoolableObjectInfo have no include of their own name. They come
    // in through the other headers, so an include that looks spare may be the one that declares
    // them.
    RegisterClasses<BaseObject, BaseObjectColliderReporter, PoolManager, ObjectPool, PoolableObjectInfo>();
    RegisterClasses<ParticleSystemManager, ParticleSystemHandler, AutoReturnToPoolEffect, EffectsScale, MoonHandler>();
    RegisterClasses<SoundManager, SoundsSourceController, SoundConfig, SoundConfigsContainer>();
    // VibrationSettings is a different type from NxVibrationSettings, which
    // RegisterPlatformClasses registers.
    RegisterClasses<VibrationManager, VibrationSettings>();
    // Headers such as CameraTweens.h and TransformTweens.h are named for a group of tweens, not
    // for one type. Including the header registers nothing, so a tween added to one of them must
    // also be listed here by its own name.
    RegisterClasses<TweenScale, TweenRotation, TweenPosition, TweenTransform, TweenColor, SkeletonColor,
                    TweenGUICellSize, TweenSpxSpriteScale, TweenCameraSize, TweenFOV, TweenCameraHeight,
                    TweenAmbientLight, TweenTextureOffset, TweenMaterialTransparency, TweenParticleSystemStartSize,
                    TweensCurves>();
    RegisterClasses<ColorQuad, GradientQuad, TorMesh, TrapezoidMesh, CircleColoredMesh, Grid>();
    RegisterClasses<tmBatchingManager, tmBatchObject, tmDynamicGridParentAssigner, tmStaticBatchedSceneObject>();
    // tmManager and tmSettings also arrive through other headers, as does tmParticleSystemRender.
    RegisterClasses<tmManager, tmSettings, tmTextureCollection, tmTextureCollectionPlatform, tmResourceCollectionLink,
                    tmTextureRender, tmParticleSystemRender>();
    RegisterClasses<SortingLayerRenderer, SortingOrderRecalculateHelper>();
}
