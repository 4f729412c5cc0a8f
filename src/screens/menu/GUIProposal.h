#pragma once

#include "engine/scene/Component.h"

class GUILayouter;
class ParticleSystemHandler;
class spxTextMesh;
class spxUIItem;

namespace engine {
class Skeleton;
}

// An offer as a button of its own, for a screen that has no offer card.
class GUIProposal : public engine::Component {
public:
    static void Describe(engine::Fields<GUIProposal>& fields);

    virtual void Init() {}

protected:
    void OnEnable() override;
    virtual void ProposalMainButton_OnClick() {}

    // Made on first use.
    void PlayShine(std::string_view effectName);
    void StopShine();

private:
    engine::Ref<spxUIItem> proposalMainButton;
    engine::Ref<engine::Transform> effectParentTransform;

    engine::Ref<ParticleSystemHandler> effectHandler;
};

class GUIDailyGiftProposal : public GUIProposal {
public:
    void Init() override;

protected:
    void ProposalMainButton_OnClick() override;
};

class GUIFreeChestProposal : public GUIProposal {
public:
    static void Describe(engine::Fields<GUIFreeChestProposal>& fields);

    static inline engine::Event<> OnFreeChestClicked;

    void Init() override;

protected:
    void OnEnable() override;
    void ProposalMainButton_OnClick() override { OnFreeChestClicked.Raise(); }

private:
    void ShowChestGroups(bool isReady);
    void UpdateTime(int seconds);

    engine::Ref<GUILayouter> activeChestLayouter;
    engine::Ref<GUILayouter> notActiveChestLayouter;
    engine::Ref<spxTextMesh> timerLabel;
    engine::Ref<engine::Skeleton> chestAnimation; // its clip plays once, and again after each pause
    float delayBetweenAnimation = 0;              // seconds
};
