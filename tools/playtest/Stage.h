#pragma once

#include "app/Game.h"
#include "desktop/storage/Profile.h"
#include "engine/host/HeadlessDevices.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/scene/SceneObject.h"
#include "playtest/StageSettings.h"

#include <functional>

namespace playtest {

// The real game with the real content on headless devices, to be set up, played and photographed.
// The scene is empty until Launch.
class Stage {
public:
    explicit Stage(const StageSettings& settings = {});
    ~Stage();

    app::Game& GetGame() { return *game; }
    engine::HeadlessDevices& Devices() { return devices; }

    void Launch() { game->Launch(); }
    // Quits, and starts a new game on the same devices.
    void Relaunch();
    // Throws when there is no such template.
    engine::Ref<engine::SceneObject> Instantiate(std::string_view path, engine::Ref<engine::Transform> parent = {});
    // For what is shown without the game around it: it sees every layer, with the origin in the middle.
    engine::Ref<engine::Camera> AddCamera();

    void Tick(int count = 1);
    // One tick that does all of the drawing but the graphics device's part.
    void TickWithDrawList();
    void RunFor(float seconds);
    // Throws, naming what was awaited, when the time runs out first.
    void RunUntil(std::string_view what, const std::function<bool()>& condition, float maxSeconds = 60);

    // Each of these ticks until the game has seen it. Positions are pixels from the bottom-left corner.
    void Press(engine::Vector2 position);
    void Move(engine::Vector2 position);
    void Release(engine::Vector2 position);
    void Tap(engine::Vector2 position);
    // Where the object is drawn.
    void Tap(const engine::SceneObject& object);
    void TapKey(engine::Key key);

    // Saves the preferences, and returns what the profile then holds.
    engine::PreferenceValues Save();

    // Runs one tick, and returns its picture.
    engine::Image Shoot();
    int LastDrawCallCount() const { return lastDrawList ? static_cast<int>(lastDrawList->Batches().size()) : 0; }
    // Good until the next tick that draws.
    const engine::DrawList& LastDrawList() const { return *lastDrawList; }

private:
    void CreateGame();
    void Quit();
    const engine::DrawList& BuildDrawList();

    StageSettings settings;
    engine::HeadlessDevices devices;
    std::optional<desktop::Profile> profile;
    std::optional<desktop::Window> window; // opened for the first picture
    engine::FrameBuilder frameBuilder;
    const engine::DrawList* lastDrawList = nullptr;
    std::optional<app::Game> game;
};

} // namespace playtest
