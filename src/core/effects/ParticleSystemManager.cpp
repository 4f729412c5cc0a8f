/*
 * Maps effect names to asset links, takes instances from the pools and prepares them for their
 * users. OnGamePreLoad fills the map; CreateSystem by name then looks up the link, pops an
 * instance, and sets its looping, scale, parent and place, in that order. The PlaySystemOnce
 * overloads build on it and arm a PoolableParticle, which sends the instance back once it has
 * died. SetLoop, SetLayer and SortSystem are static and work on the emitters alone.
 */
#include "core/effects/ParticleSystemManager.h"

#include "core/CustomDebug.h"
#include "core/effects/ParticleSystemPoolHelper.h"
#include "core/pools/PoolManager.h"
#include "core/shell/GameManager.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

using namespace engine;

namespace {

using Emitter = Ref<ParticleEmitter>;

// A handler supplies its own list of emitters, while any other component has its hierarchy
// searched for them. An empty effect visits nothing, so the result of a failed CreateSystem can be
// passed straight on.
template <class Visitor>
void VisitEmitters(ParticleSystemManager::Effect effect, Visitor visit) {
    if (const Ref<ParticleSystemHandler> handler = effect.As<ParticleSystemHandler>())
        handler->VisitAllParticleSystems(visit);
    else if (effect)
        std::ranges::for_each(effect->GetComponentsInChildren<ParticleEmitter>(), visit);
}

// Rotations are normalized because only a quaternion of unit length stands for a pure rotation.
void Place(Transform& transform, Vector3 position, Quaternion rotation, TransformMode mode) {
    if (mode == TransformMode::World) {
        transform.SetPosition(position);
        transform.SetRotation(rotation.Normalized());
    } else if (mode == TransformMode::Local) {
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation.Normalized());
    }
}

// Keeps its size in the world, unless the parent has none: a popup that has yet to grow would leave it with none too.
void Hang(Transform& transform, Ref<Transform> parent) {
    // Only x and y decide: under a parent scaled (1, 1, 0) the size in the world is kept, under
    // (0, 1, 1) it is not.
    const Vector3 parentScale = parent->WorldScale();
    transform.SetParent(parent, parentScale.x != 0 && parentScale.y != 0);
}

void PlayAndReturn(Ref<ParticleSystemHandler> handler) {
    if (!handler)
        return;
    // Going back to the pool disarms the component, so it has to be armed for each use.
    handler->Owner()->GetOrAddComponent<PoolableParticle>()->Arm();
    handler->Play();
}

} // namespace

void ParticleSystemManager::Describe(Fields<ParticleSystemManager>& fields) {
    fields.Add("systemHandlersAssetsLink", &ParticleSystemManager::systemHandlersAssetsLink);
    fields.Add("systemHandlersFolder", &ParticleSystemManager::systemHandlersFolder);
}

void ParticleSystemManager::Awake() {
    SingletonComponent::Awake();
    Listen(GameManager::OnGamePreLoad, &ParticleSystemManager::GameManager_OnGamePreLoad);
}

void ParticleSystemManager::GameManager_OnGamePreLoad() {
    // Emptied first, or a second preload would report every link as a duplicate.
    cachedSystemAssetsLink.clear();
    for (const AssetLink& link : systemHandlersAssetsLink)
        AddLink(link);
    if (!systemHandlersFolder.empty())
        for (const std::string& path : Resources::List(systemHandlersFolder + "/"))
            AddLink(AssetLink::ToResource(path));
}

void ParticleSystemManager::AddLink(AssetLink link) {
    // An existing entry is left as it is, so the first link under a name wins and a later one is
    // only reported. Links from the list therefore take precedence over those from the folder.
    if (!link.IsSet())
        CustomDebug::LogWarning("Null reference!");
    else if (!cachedSystemAssetsLink.emplace(link.Name(), link).second)
        CustomDebug::LogWarningFormat("Already contain: {0}", {link.Name()});
}

// The template is checked for a handler before its pool is asked for, so an asset that is no
// effect never has an instance popped. The result is empty for an unknown name, an unsuitable
// asset or a pool that yields nothing.
Ref<ParticleSystemHandler> ParticleSystemManager::TakeFromPool(std::string_view name) {
    const auto link = cachedSystemAssetsLink.find(name);
    const Ref<SceneObject> effectTemplate =
        link == cachedSystemAssetsLink.end() ? nullptr : link->second.GetAsset().As<SceneObject>();
    if (!effectTemplate || !effectTemplate->GetComponent<ParticleSystemHandler>())
        return nullptr;
    const Ref<SceneObject> instance = PoolManager::Instance()->PoolForObject(effectTemplate)->Pop();
    return instance ? instance->GetComponent<ParticleSystemHandler>() : nullptr;
}

Ref<ParticleSystemHandler> ParticleSystemManager::CreateSystem(std::string_view name, bool isLooped, Vector3 position,
                                                               Quaternion rotation, Ref<Transform> parent,
                                                               TransformMode transformMode, bool isNeedNormalizeScale) {
    const Ref<ParticleSystemHandler> handler = TakeFromPool(name);
    if (!handler) {
        CustomDebug::LogFormat("Effect :{0} not found", {name});
        return nullptr;
    }
    SetLoop(handler, isLooped);
    // Restoring the scale comes before Hang, which may rewrite the local scale to keep the size in
    // the world: a scale of 1, moved from an unscaled parent to one scaled by 2, becomes 0.5.
    // Restored afterwards, it would undo that. Placing comes after Hang because local coordinates
    // are relative to the new parent.
    handler->RestoreScale();
    Transform& transform = *handler->GetTransform();
    Hang(transform, parent ? parent : GetTransform());
    Place(transform, position, rotation, transformMode);
    // Gives up the size that Hang kept, so under a parent scaled by 2 the effect appears at 2.
    if (isNeedNormalizeScale)
        transform.SetLocalScale(Vector3::One());
    return handler;
}

Ref<ParticleSystemHandler> ParticleSystemManager::CreateSystem(const AssetLink& assetLink) {
    const Ref<SceneObject> effectTemplate = assetLink.GetAsset().As<SceneObject>();
    // The asset is examined first, so that no instance is made only to be rejected.
    if (effectTemplate && effectTemplate->GetComponent<ParticleSystemHandler>())
        return assetLink.GetInstance()->GetComponent<ParticleSystemHandler>();
    CustomDebug::Log("Cant creat effect from link");
    return nullptr;
}

void ParticleSystemManager::PlaySystemOnce(std::string_view name, Vector3 position, Quaternion rotation,
                                           Ref<Transform> parent, TransformMode transformMode, bool needResetScale) {
    // needResetScale is on by default, so these effects take on their parent's scale; the sorted
    // overload leaves it off and they keep their own.
    PlayAndReturn(CreateSystem(name, false, position, rotation, parent, transformMode, needResetScale));
}

void ParticleSystemManager::PlaySystemOnce(std::string_view name, Vector3 position, Quaternion rotation,
                                           SortingLayer sortingLayer, int order, Ref<Transform> parent,
                                           TransformMode transformMode) {
    const Ref<ParticleSystemHandler> handler = CreateSystem(name, false, position, rotation, parent, transformMode);
    SortSystem(handler, sortingLayer, order);
    PlayAndReturn(handler);
}

void ParticleSystemManager::SetLoop(Effect effect, bool loop) {
    VisitEmitters(effect, [&](Emitter emitter) { emitter->loop = loop; });
}

void ParticleSystemManager::SetLayer(Effect effect, SortingLayer sortingLayer) {
    VisitEmitters(effect, [&](Emitter emitter) {
        if (emitter->IsEnabled())
            emitter->sortingLayer = sortingLayer;
    });
}

void ParticleSystemManager::SortSystem(Effect effect, int order) {
    // The list outlives the call, so it must be emptied at the end, or the next effect would
    // renumber these emitters as well.
    static WorldLocal<std::vector<Emitter>> sortingList;
    VisitEmitters(effect, [](Emitter emitter) {
        const auto orderOf = [](Emitter listed) { return listed->sortingOrder; };
        // Inserting after entries of equal order keeps ties in the order they were visited. Orders
        // 5, 2, 5 numbered from 10 become 11, 10, 12.
        if (emitter->IsEnabled())
            sortingList->insert(std::ranges::upper_bound(*sortingList, emitter->sortingOrder, {}, orderOf), emitter);
    });
    for (const Emitter& emitter : *sortingList)
        emitter->sortingOrder = order++;
    sortingList->clear();
}

void ParticleSystemManager::SortSystem(Effect effect, SortingLayer sortingLayer, int order) {
    SortSystem(effect, order);
    SetLayer(effect, sortingLayer);
}
