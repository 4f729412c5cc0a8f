#pragma once

#include "screens/rewards/bats/GUIScrollItem.h"

// The bat that the bear starts with.
class GUIScrollDefault : public GUIScrollItem {
public:
    static void Describe(engine::Fields<GUIScrollDefault>& fields);

    bool IsAvailable() const override { return true; }
};

// A bat for sale.
class GUIScrollCoinsItem : public GUIScrollItem {
public:
    static void Describe(engine::Fields<GUIScrollCoinsItem>& fields);

protected:
    void BitGettingProcess() override;
    void UpdateUniqueLabels(bool isElementsVisible) override;

private:
    engine::Ref<engine::SceneObject> coinsLayouterObject;
    engine::Ref<spxTextMesh> coinsTextMesh;
    engine::Ref<engine::SceneObject> notificationSceneObject;
};

// A bat that waits in a piñata on the map.
class GUIScrollPinataItem : public GUIScrollItem {
public:
    static void Describe(engine::Fields<GUIScrollPinataItem>& fields);

protected:
    void UpdateUniqueLabels(bool isElementsVisible) override;

private:
    engine::Ref<GUILayouter> levelLayouter;
    engine::Ref<spxTextMesh> levelText;
};

// A present, which can be used from the start.
class GUIScrollBonusItem : public GUIScrollItem {
public:
    static void Describe(engine::Fields<GUIScrollBonusItem>& fields);

    bool IsAvailable() const override { return true; }

protected:
    void Awake() override;
    void OnEnable() override;
    void UpdateUniqueLabels(bool isElementsVisible) override;

private:
    engine::Ref<GUILayouter> bonusLayouter;
    engine::Ref<engine::Skeleton> bitAnimation;
    std::string idleAnimationName;
    std::string colorAnimationName;
    std::string buttonAnimationName;
    float delayBetweenAnimations = 2; // seconds
    engine::Ref<engine::Skeleton> buttonAnimation;
};

// A bat that is earned by watching videos.
class GUIScrollVideoItem : public GUIScrollItem {
public:
    static void Describe(engine::Fields<GUIScrollVideoItem>& fields);

protected:
    void BitGettingProcess() override;
    void UpdateUniqueLabels(bool isElementsVisible) override;

private:
    void CountWatchedVideo();
    int WatchedCount() const;

    engine::Ref<GUILayouter> videoLayouter;
    engine::Ref<spxTextMesh> watchedAdsCountText;
};
