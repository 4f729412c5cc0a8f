/*
 * Gives interface tests a world with the localisation and interface managers, and a component that
 * pumps touches on each update. What a test spawns goes under the interface's root, and the
 * callbacks made by Note write to one diary that the test compares.
 */
#pragma once

#include "support/TestWorld.h"
#include "ui/GUIManager.h"
#include "ui/input/TouchManager.h"

#include <gmock/gmock.h>

// The interface's camera and input without the game, and a diary for what happens.
class InterfaceFixture : public testing::Test {
protected:
    // Does the shell's part.
    class TouchPump : public engine::Component {
        void Update() override { TouchManager::UpdateTouches(); }
        int UpdateOrder() const override { return -200; }
    };

    // The changes are appended on a new line, so they must be top-level block entries that
    // override the template.
    explicit InterfaceFixture(const std::string& changes = "") {
        world.Spawn("extends: templates/managers/LocalisationManager");
        root = world.Spawn("extends: templates/managers/Interface\n" + changes)->GetTransform();
        world.Add<TouchPump>();
    }

    template <class T = engine::SceneObject>
    engine::Ref<T> Spawn(const std::string& yaml) {
        return world.Spawn<T>(yaml, root);
    }

    static engine::Vector2 OnScreen(engine::Vector3 position) { return GUIManager::WorldToScreenPoint(position).XY(); }
    void Tap(const engine::Component& target) { world.Tap(OnScreen(target.GetTransform()->Position())); }

    // The callback takes any arguments and ignores them, so it fits events of any signature. It
    // holds a pointer to the fixture and copies its entry on each call.
    auto Note(std::string entry) {
        return [this, entry = std::move(entry)](auto&&...) { diary.push_back(entry); };
    }
    std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }

    TestWorld world;
    engine::Ref<engine::Transform> root;
    std::vector<std::string> diary;
};
