#pragma once

#include "core/assets/AssetLink.h"
#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/TransformMode.h"
#include "core/singletons/SingletonComponent.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"

// Turns the name of an effect into a pooled instance of it. The names are known from GameManager::OnGamePreLoad on.
class ParticleSystemManager : public SingletonComponent<ParticleSystemManager> {
public:
    static void Describe(engine::Fields<ParticleSystemManager>& fields);

    // Placed but not playing, and the caller's until it is given to ParticleSystemPoolHelper::ReturnToPool. Without a
    // parent it hangs under the manager. None for an unknown name.
    engine::Ref<ParticleSystemHandler> CreateSystem(std::string_view name, bool isLooped, engine::Vector3 position = {},
                                                    engine::Quaternion rotation = {},
                                                    engine::Ref<engine::Transform> parent = {},
                                                    TransformMode transformMode = TransformMode::Local,
                                                    bool isNeedNormalizeScale = false);
    // A new instance, outside the pools.
    static engine::Ref<ParticleSystemHandler> CreateSystem(const AssetLink& assetLink);

    // Plays an effect that returns to its pool by itself when it has died.
    void PlaySystemOnce(std::string_view name, engine::Vector3 position = {}, engine::Quaternion rotation = {},
                        engine::Ref<engine::Transform> parent = {}, TransformMode transformMode = TransformMode::Local,
                        bool needResetScale = true);
    void PlaySystemOnce(std::string_view name, engine::Vector3 position, engine::Quaternion rotation,
                        engine::SortingLayer sortingLayer, int order, engine::Ref<engine::Transform> parent = {},
                        TransformMode transformMode = TransformMode::Local);

    // These take an effect's handler, or a bare emitter with those below it, or none.
    using Effect = engine::Ref<engine::Component>;
    static void SetLoop(Effect effect, bool loop);
    static void SetLayer(Effect effect, engine::SortingLayer sortingLayer);
    // The emitters keep their order among themselves, and take consecutive places from this one.
    static void SortSystem(Effect effect, int order);
    static void SortSystem(Effect effect, engine::SortingLayer sortingLayer, int order);

protected:
    void Awake() override;

private:
    void GameManager_OnGamePreLoad();
    void AddLink(AssetLink link);
    engine::Ref<ParticleSystemHandler> TakeFromPool(std::string_view name);

    std::vector<AssetLink> systemHandlersAssetsLink;
    std::string systemHandlersFolder; // every resource in it is linked too, after those above

    std::map<std::string, AssetLink, std::less<>> cachedSystemAssetsLink;
};
