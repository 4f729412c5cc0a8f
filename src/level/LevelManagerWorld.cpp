/*
 * Moves the level on by one frame. The penguin goes first, and the ground, bear, gryf and camera
 * follow from its new position; then the record, the distances and the jokes are brought up to
 * date. Flight runs toward lower x, so distances grow as x falls. Nothing advances without a
 * penguin or while the game is paused.
 */
#include "level/LevelManager.h"

#include "core/audio/SoundManager.h"
#include "core/shell/GameManager.h"
#include "engine/time/Time.h"
#include "flight/bear/BeatingCharacter.h"
#include "flight/camera/CameraController.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/backgrounds/BackgroundManager.h"
#include "obstacles/animals/GryfObstacle.h"
#include "obstacles/terrain/GroundObstacle.h"
#include "progression/missions/MissionsManager.h"
#include "progression/tutorial/TutorialManager.h"

#include <cmath>

using namespace engine;

void LevelManager::Update() {
    UpdateLevel(Time::DeltaTime());
}

void LevelManager::UpdateLevel(float deltaTime) {
    if (!currentFlyingCharacter || GameManager::Instance()->IsGamePaused())
        return;
    currentFlyingCharacter->UpdateFlyingCharacter(deltaTime);
    const float penguinX = CurrentFlyingCharacterPosition().x;
    SharedGroundObstacle()->UpdateGround(penguinX);
    UpdateBear(deltaTime);
    gryf->UpdateGryfCharacter(deltaTime, penguinX);
    UpdateCamera(deltaTime);
    CheckBestScore();
    UpdateDistances();
    TryStartJoke(deltaTime);
}

Vector3 LevelManager::CurrentFlyingCharacterPosition() const {
    return currentFlyingCharacter ? currentFlyingCharacter->GetTransform()->Position() : Vector3();
}

void LevelManager::UpdateBear(float deltaTime) {
    BeatingCharacter& bear = *currentBeatingCharacter;
    bear.UpdateBeatingCharacter(deltaTime);
    // The bear is hidden only once the camera has left it behind during a flight, so the player
    // doesn't see it vanish.
    if (bear.IsShowed() && currentLevelState == LevelState::PenguinMoving && !bear.IsVisibleInCamera())
        bear.HideCharacter();
}

void LevelManager::UpdateCamera(float deltaTime) {
    const Ref<TutorialManager> tutorials = TutorialManager::Instance();
    const bool isGuided = currentLevelType == LevelType::Sequence && tutorials->IsCustomCameraAim();
    const Ref<Transform> target = isGuided ? tutorials->CameraBone() : currentInterestedTransform;
    const Vector2 move = CameraController::Instance()->UpdateCameraController(deltaTime, target->Position());
    if (currentBackground)
        BackgroundManager::Instance()->UpdateBackgroundManager(deltaTime, move);
}

void LevelManager::CheckBestScore() {
    // The flag's x is negative, and it must lie farther out than the buffer to count. With a
    // buffer of 500, a flag at -2000 counts and one at -300 doesn't.
    const bool hasRecord = bestScoreFlagXPosition + bestScoreFlagStartSpawnBuffer < 0;
    if (isBestScoreReached || !hasRecord || CurrentFlyingCharacterPosition().x > bestScoreFlagXPosition)
        return;
    isBestScoreReached = true;
    OnBestScoreReached.Raise();
    MissionsManager::Instance()->SetMissionProgress(MissionType::BreakRecord, 1);
    SoundManager::Instance()->PlaySound("level_whistle");
}

void LevelManager::UpdateDistances() {
    if (currentLevelState == LevelState::PenguinMoving) {
        const float x = CurrentFlyingCharacterPosition().x;
        // A move from x -100 to -130 adds 30. The exchange stores the new x in the same step, so
        // each stretch is counted once.
        SetDistance(distance - (x - std::exchange(previousCurrentFlyingCharacterXPosition, x)));
    }
    const Ref<TutorialManager> tutorials = TutorialManager::Instance();
    cameraDistance = tutorials->IsCustomCameraAim() ? tutorials->CameraBone()->Position().x : distance;
    // Listeners get whole numbers, while the field keeps its fraction so that small moves aren't
    // lost.
    OnCameraDistanceChanged.Raise(std::trunc(cameraDistance));
}

void LevelManager::SetDistance(float value) {
    distance = value;
    OnDistanceChanged.Raise(std::trunc(distance));
}
