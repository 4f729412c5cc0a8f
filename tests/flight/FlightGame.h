#pragma once

#include "core/preferences/CustomPlayerPrefs.h"
#include "flight/bear/BeatingCharacter.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/LevelManager.h"
#include "level/generator/ObstacleGenerator.h"
#include "support/game/TestGame.h"
#include "ui/GUIManager.h"
#include "ui/screens/GUIScreen.h"
#include "ui/screens/GUIScreenManager.h"

// The whole game with one of the controls, and a record of what the penguin has done.
class FlightGame : public TestGame {
public:
    static constexpr engine::Vector2 FINGER{900, 800};

    explicit FlightGame(ControlType control = ControlType::ParabolicTrajectory, const autoplay::SavedGame& saved = {})
        : TestGame(saved, {}, [control](TestWorld&) {
              CustomPlayerPrefs::SetInt("current_cickcontroller_type", static_cast<int>(control));
          }) {
        BeatingCharacter::OnBeat.Add([this](engine::Vector2 velocity) { kicks.push_back(velocity); });
        FlyingCharacter::OnFlyingCharacterStateChanged.Add(
            [this](FlyingCharacterState, FlyingCharacterState state) { states.push_back(state); });
    }

    static engine::Ref<FlyingCharacter> Penguin() { return LevelManager::Instance()->CurrentFlyingCharacter(); }
    static engine::Ref<BeatingCharacter> Bear() { return LevelManager::Instance()->CurrentBeatingCharacter(); }
    static engine::Vector3 Position() { return Penguin()->GetTransform()->Position(); }

    // Leaves nothing to hit but the ground.
    static void ClearTrack() { ObstacleGenerator::Instance()->Clear(); }

    // Draws the slingshot, and holds it.
    void Pull(engine::Vector2 pull) {
        Press(FINGER);
        Move(FINGER + pull);
        Tick(3);
    }
    void Sling(engine::Vector2 pull) {
        Pull(pull);
        Release(FINGER + pull);
    }
    // Taps as the arrow passes an angle, and waits for the kick.
    void StopArrowAt(float degrees) {
        // A touch that begins while the menu is still leaving does not stop the arrow.
        player.WaitUntil("the menu to go", [] {
            return !GUIScreenManager::Instance()->ScreenByType(GUIScreenType::Menu) && !GUIManager::IsInputLocked();
        });
        player.WaitUntil("the arrow", [&] {
            const auto arrow = Bear()->CurrentKickController()->GetTransform()->Find("Dial/Arrow");
            return std::abs(arrow->EulerAngles().z - degrees) < 1;
        });
        Tap(FINGER);
        player.WaitUntil("the kick",
                         [] { return Penguin()->CurrentFlyingCharacterState() == FlyingCharacterState::Flying; });
    }
    [[nodiscard]] bool AwaitKick() {
        return RunUntil([count = kicks.size(), this] { return kicks.size() > count; }, 1);
    }

    std::vector<engine::Vector2> kicks;
    std::vector<FlyingCharacterState> states;
};
