/*
 * Covers start-up with the splash picture and takes it away once a timer has run. Show loads and
 * fits the texture, OnGamePreLoad starts the timer, and Update stops it when enough time has
 * passed. Stopping it starts the fade, at whose end the texture is unloaded, the object destroyed
 * and OnLoaderHide raised, in that order.
 */
#include "ui/screens/GUILoaderScreen.h"

#include "core/shell/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/time/Time.h"
#include "platform/device/NxSplashManager.h"
#include "ui/sizing/ScreenDimensions.h"
#include "ui/sprites/spxSpriteFromTexture.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float DISAPPEAR_CHECK_INTERVAL = 0.2f;

} // namespace

void GUILoaderScreen::Describe(Fields<GUILoaderScreen>& fields) {
    fields.Base<GUIScreen>();
    fields.Add("loaderSprite", &GUILoaderScreen::loaderSprite).Required();
    fields.Add("scaleTransform", &GUILoaderScreen::scaleTransform).Required();
    fields.Add("loaderDuration", &GUILoaderScreen::loaderDuration);
    fields.Add("loaderMinDuration", &GUILoaderScreen::loaderMinDuration);
    fields.Add("fadeOutDuration", &GUILoaderScreen::fadeOutDuration);
    fields.Add("loadingAnimation", &GUILoaderScreen::loadingAnimation).Required();
}

void GUILoaderScreen::OnEnable() {
    GUIScreen::OnEnable();
    Listen(GameManager::OnGamePreLoad, [this] { SetIsTimerStarted(true); });
}

void GUILoaderScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    if (!loadedTexture)
        CoverScreenWithSplash();
    GUIScreen::Show(onFinished, immediately, delay, callInvokes);
}

void GUILoaderScreen::CoverScreenWithSplash() {
    const NxSplashManager::SplashData splash = NxSplashManager::GetSplashData(true);
    loadedTexture = splash.texture;
    loaderSprite->Create(loadedTexture);

    Vector2 size = loaderSprite->GetUntrimmedBounds().size.XY();
    // The size was measured before the turn, so a quarter turn swaps its sides.
    if (splash.needRotate) {
        loaderSprite->GetTransform()->SetLocalEulerAngles({0, 0, 90});
        std::swap(size.x, size.y);
    }
    // The larger ratio fills the screen and lets the rest run over: a 1000 by 500 picture on a
    // 2000 by 1500 screen gets max(2, 3) = 3 and becomes 3000 by 1500. An empty size would divide
    // by zero, so the scale is then left as it was.
    if (size.x > 0 && size.y > 0) {
        const Vector2 screen = ScreenDimensions::Size();
        scaleTransform->SetLocalScale(Vector3::One() * std::max(screen.x / size.x, screen.y / size.y));
    }
}

void GUILoaderScreen::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    SetTweensDuration(fadeOutDuration);
    const auto release = [this, onFinished](Ref<GUIControl> control) {
        // Emptying the reference makes the unloading happen once. It comes before the caller's
        // callback, which may destroy the sprite needed here.
        if (std::exchange(loadedTexture, nullptr))
            NxSplashManager::UnloadTexture(loaderSprite);
        onFinished(control);
    };
    GUIScreen::Hide({this, release}, immediately, delay, callInvokes);
}

void GUILoaderScreen::SetIsTimerStarted(bool isStarted) {
    isTimerStarted = isStarted;
    timerValue = 0;
    // Starting again only rewinds the clock. Once hiding has begun, another stop must not start it
    // anew.
    if (isStarted || HasBegunToHide())
        return;
    loadingAnimation->Owner()->SetActive(false);
    Hide([](Ref<GUIControl> loader) {
        Destroy(loader->Owner());
        OnLoaderHide.Raise();
    });
}

void GUILoaderScreen::Update() {
    if (!isTimerStarted)
        return;
    currentCheckDuration += Time::DeltaTime();
    if (currentCheckDuration < DISAPPEAR_CHECK_INTERVAL)
        return;
    // Tested before the step is added, so the fade comes one check after the limit is reached:
    // with a limit of 1 and steps of 0.2, the timer reaches 1 at about 1.0 s and the loader goes
    // at about 1.2 s.
    if (timerValue >= std::min(loaderDuration, loaderMinDuration))
        SetIsTimerStarted(false);
    else
        timerValue += currentCheckDuration;
    currentCheckDuration = 0;
}
