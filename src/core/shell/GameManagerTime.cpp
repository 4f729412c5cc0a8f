/*
 * Keeps the engine's time scale in step with pauses, ramps and debug keys. Changes go through
 * SetTimeScale, which stores them while the game is paused; PauseGame alone writes past it. Update
 * moves a ramp forward by one step a frame, and FinishRamp puts the scale on its exact final
 * value.
 */
#include "core/shell/GameManager.h"

#include "engine/input/Input.h"
#include "engine/math/Scalar.h"
#include "engine/time/Time.h"
#include "ui/input/TouchManager.h"

using namespace engine;

void GameManager::Update() {
    // Comes before the check, so the keys work during loading too.
    ReadDebugKeys();
    if (!isPrivacyCallbackReturned)
        return;
    TouchManager::UpdateTouches();
    AdvanceRamp();
}

void GameManager::ReadDebugKeys() {
    for (const auto& [key, scale] : {std::pair{Key::Q, 0.1f}, {Key::W, 1.0f}, {Key::E, 50.0f}})
        if (Input::WasKeyPressed(key))
            SetTimeScale(scale);
}

void GameManager::PauseGame(bool isPaused, Handle pauseSender) {
    // Erasing first keeps a sender in the list at most once, so one release undoes any number of
    // its pauses.
    std::erase(pauseSenders, pauseSender);
    if (isPaused)
        pauseSenders.push_back(pauseSender);
    // If A and B pause and A releases, B is still listed and nothing changes; the game resumes
    // when B releases.
    if (isGamePaused == !pauseSenders.empty())
        return;
    isGamePaused = !isGamePaused;
    if (isGamePaused)
        timeScaleBeforePause = Time::TimeScale();
    // Not through SetTimeScale: with the flag already set, that would store the 0 as the scale to
    // resume with and leave the game running.
    Time::SetTimeScale(isGamePaused ? 0 : timeScaleBeforePause);
    OnGamePause.Raise(isGamePaused);
}

float GameManager::TimeScale() const {
    return Time::TimeScale();
}

void GameManager::SetTimeScale(float scale) {
    if (isGamePaused)
        timeScaleBeforePause = scale;
    else if (!Approximately(scale, Time::TimeScale()))
        Time::SetTimeScale(scale);
}

void GameManager::ChangeTimeScale(float targetTimeScale) {
    SetTimeScale(targetTimeScale);
    ramp.finalTimeScale = targetTimeScale;
}

void GameManager::ChangeTimeScale(float startValue, float finalValue, float duration, Action<> finishCallback) {
    // Replaces a ramp under way, whose callback is then not called.
    ramp = {.duration = duration, .finalTimeScale = finalValue, .finishCallback = std::move(finishCallback)};
    if (duration > 0) {
        // From 1 to 0.25 over 3 seconds gives -0.25 a second. Without a positive duration there is
        // no division, and the start value is unused.
        ramp.speed = (finalValue - startValue) / duration;
        SetTimeScale(startValue);
    } else {
        FinishRamp();
    }
}

void GameManager::AdvanceRamp() {
    if (isGamePaused || ramp.elapsed >= ramp.duration)
        return;
    SetTimeScale(Time::TimeScale() + Time::DeltaTime() * ramp.speed);
    ramp.elapsed += Time::DeltaTime();
    if (ramp.elapsed >= ramp.duration)
        FinishRamp();
}

void GameManager::FinishRamp() {
    SetTimeScale(ramp.finalTimeScale);
    // The callback is taken out before it runs, so it can start a new ramp with a callback of its
    // own without losing it.
    std::exchange(ramp.finishCallback, {})();
}
