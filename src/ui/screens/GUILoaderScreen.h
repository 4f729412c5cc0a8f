/*
 * Declares the start-up cover, the durations that tune it and the state its timer keeps between
 * frames.
 */
#pragma once

#include "ui/screens/GUIScreen.h"

namespace engine {
class Skeleton;
class Texture;
} // namespace engine
class spxSpriteFromTexture;

// The picture that covers start-up. A moment after loading has begun it fades and destroys itself.
class GUILoaderScreen : public GUIScreen {
public:
    static void Describe(engine::Fields<GUILoaderScreen>& fields);

    static inline engine::Event<> OnLoaderHide;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

    bool IsTimerStarted() const { return isTimerStarted; }
    // False takes the loader away.
    void SetIsTimerStarted(bool isStarted);
    float LoaderDuration() const { return loaderDuration; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void CoverScreenWithSplash();

    engine::Ref<spxSpriteFromTexture> loaderSprite;
    engine::Ref<engine::Transform> scaleTransform;
    float loaderDuration = 1;
    // Update waits for the shorter of this and loaderDuration.
    float loaderMinDuration = 1;
    float fadeOutDuration = 0.2f;
    engine::Ref<engine::Skeleton> loadingAnimation;

    // Set when Show loads the splash and emptied when hiding ends. While it is set, Show does not
    // load again.
    engine::Ref<engine::Texture> loadedTexture;
    bool isTimerStarted = false;
    // Seconds counted since the timer started, up to the last check.
    float timerValue = 0;
    // Time gathered since the last check, added to timerValue in one go.
    float currentCheckDuration = 0;
};
