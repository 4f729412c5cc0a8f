/*
 * Animates the scale of character parts from settings chosen by kind. Requests start at once
 * through StartBounce or wait in a queue; both end in SetItemBounce, which keeps the list of
 * running bounces. Nothing moves unless the owner calls CustomUpdate, which first releases queued
 * requests that are due and then writes the scales. Scale one is taken as the rest state of every
 * part.
 */
#pragma once

#include "core/utility/ArrayExtention.h"
#include "engine/data/Fields.h"
#include "engine/math/Curve.h"
#include "engine/scene/Transform.h"

// One way to squash and stretch: the scale is 1 + deltaScaleValue * factor * curve.
template <class T>
struct BounceComponentSettingsContainer {
    static void Describe(engine::Fields<BounceComponentSettingsContainer>& fields) {
        using Self = BounceComponentSettingsContainer;
        fields.Add("type", &Self::type);
        fields.Add("transform", &Self::transform).Required();
        fields.Add("deltaScaleValue", &Self::deltaScaleValue);
        fields.Add("x", &Self::x);
        fields.Add("y", &Self::y);
        fields.Add("time", &Self::time);
        fields.Add("affectedBySpeedFactor", &Self::affectedBySpeedFactor);
    }

    T type{};
    engine::Ref<engine::Transform> transform;
    engine::Vector2 deltaScaleValue;
    engine::Curve x;
    engine::Curve y;
    // With 0 the bounce ends at its first update, before anything is divided by the time.
    float time = 0; // seconds
    // When false, the factor passed by the caller is replaced by 1.
    bool affectedBySpeedFactor = false;
};

// Squashes parts of a character for a moment. Its owner advances it.
template <class Kind>
class BounceComponent : public engine::Component {
public:
    using SettingsContainer = BounceComponentSettingsContainer<Kind>;

    static void Describe(engine::Fields<BounceComponent>& fields) {
        fields.Add("bounceSettings", &BounceComponent::bounceSettings);
        fields.Add("debugAnimationItem", &BounceComponent::debugAnimationItem);
        fields.Add("debugBounceFactor", &BounceComponent::debugBounceFactor);
    }

    void StartBounce(Kind kind, float factor, bool isNeedStopOthers) {
        if (isNeedStopOthers) {
            // Each pass removes the last running item and puts its part back to scale one. The
            // loop ends because only kinds with settings ever get into the list.
            while (!activeItems.empty())
                SetItemBounce(activeItems.back().kind, 0, false);
            // Requests still waiting are dropped too, not just the running bounces.
            ClearQueue();
        }
        SetItemBounce(kind, factor, true);
    }
    // Nothing starts here: even with a delay of 0 the request waits for the next CustomUpdate.
    void AddInQueue(Kind kind, float factor, bool isNeedStopOthers, float delay) {
        bounceQueue.push_back({kind, factor, isNeedStopOthers, delay});
    }
    void ClearQueue() { bounceQueue.clear(); }
    void StartDebugAnimation() { StartBounce(debugAnimationItem, debugBounceFactor, true); }

    bool IsItemBounce(Kind kind) const { return ArrayExtention::FindBy(activeItems, &ActiveItem::kind, kind); }
    const SettingsContainer* SettingsByType(Kind kind) const {
        return ArrayExtention::FindBy(bounceSettings, &SettingsContainer::type, kind);
    }

    // Starts one kind, from its beginning if it is running, or stops it.
    void SetItemBounce(Kind kind, float factor, bool isItemNeedBounce) {
        const SettingsContainer* settings = SettingsByType(kind);
        // A kind without settings is ignored, which is what lets UpdateScale dereference its
        // settings unchecked.
        if (!settings)
            return;
        // There is at most one running item per kind; a restart overwrites it in place with its
        // timer back at 0.
        const auto running = std::ranges::find(activeItems, kind, &ActiveItem::kind);
        const ActiveItem started{kind, settings->affectedBySpeedFactor ? factor : 1};
        if (running == activeItems.end()) {
            if (isItemNeedBounce)
                activeItems.push_back(started);
        } else if (isItemNeedBounce) {
            *running = started;
        } else {
            settings->transform->SetLocalScale(engine::Vector3::One());
            activeItems.erase(running);
        }
    }

    void CustomUpdate(float deltaTime) {
        // The queue goes first, so a bounce released in this update already advances by this
        // deltaTime.
        UpdateQueue(deltaTime);
        // When two running kinds share a transform, the later one in the list sets the final
        // scale, as each writes the whole scale.
        for (auto item = activeItems.begin(); item != activeItems.end();)
            item = UpdateScale(*item, deltaTime) ? item + 1 : activeItems.erase(item);
    }

private:
    // A request that has not started yet; the same kind may wait here several times.
    struct QueueItem {
        Kind itemType;
        float factor;
        bool isNeedStopOthers;
        float delay;
        float timer = 0;
    };
    struct ActiveItem {
        Kind kind;
        float factor;
        float timer = 0;
    };

    void UpdateQueue(float deltaTime) {
        // With a delay of 0.25 and steps of 0.1, a request starts on the third update. The index
        // stays put after an erase, because the next request slides into its place.
        for (std::size_t i = 0; i < bounceQueue.size();) {
            bounceQueue[i].timer += deltaTime;
            // This must be a copy: the entry is erased before it is used, and StartBounce may
            // clear the whole queue. In that case the loop ends, as the size is then 0.
            const QueueItem item = bounceQueue[i];
            if (item.timer < item.delay) {
                ++i;
                continue;
            }
            bounceQueue.erase(bounceQueue.begin() + static_cast<std::ptrdiff_t>(i));
            StartBounce(item.itemType, item.factor, item.isNeedStopOthers);
        }
    }

    // False once it is over.
    bool UpdateScale(ActiveItem& item, float deltaTime) const {
        const SettingsContainer& settings = *SettingsByType(item.kind);
        item.timer += deltaTime;
        // The exact rest scale is written at the end, so a curve that does not finish at 0 leaves
        // no squash behind.
        if (item.timer >= settings.time) {
            settings.transform->SetLocalScale(engine::Vector3::One());
            return false;
        }
        // The curves are read over a share from 0 up to 1, so the same curve fits a bounce of any
        // length.
        const float share = item.timer / settings.time;
        const engine::Vector2 shape{settings.x.Evaluate(share), settings.y.Evaluate(share)};
        // With a delta of (0.2, -0.2), both curves at 1 and a factor of 1.5, the scale is (1.3,
        // 0.7, 1): wider, flatter and unchanged in depth.
        settings.transform->SetLocalScale({engine::Vector2::One() + settings.deltaScaleValue * shape * item.factor, 1});
        return true;
    }

    std::vector<SettingsContainer> bounceSettings;
    Kind debugAnimationItem{};
    float debugBounceFactor = 1;

    std::vector<ActiveItem> activeItems; // in the order they started
    std::vector<QueueItem> bounceQueue;
};
