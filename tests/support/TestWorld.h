#pragma once

#include "engine/assets/Resources.h"
#include "engine/host/HeadlessDevices.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "support/TestLog.h"

#include <functional>
#include <optional>

// A headless world on the baked content, with an empty scene. Any error it logs unexpectedly fails the test.
//     TestWorld world;
//     const auto sign = world.Spawn<Signpost>("Signpost: {wobbleDuration: 0.5}");
//     world.RunFor(0.5f);
class TestWorld {
public:
    // Without a content folder in the settings it is the build's. Diagnostics are always logged.
    // A transport, which must outlast this, takes the place of the scripted network.
    explicit TestWorld(engine::WorldSettings settings = {}, engine::HttpTransport* realHttp = nullptr);
    // The build's baked content.
    static std::string BakedContent();

    engine::World* operator->() { return &*world; }

    void Tick(int count = 1);
    // In real seconds, rounded to whole ticks.
    void RunFor(float seconds);
    // Ticks until the condition holds; false when the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 30);

    // Each of these ticks until the game has seen it. Positions are pixels from the bottom-left corner.
    void Press(engine::Vector2 position, int fingerId = 0);
    void Move(engine::Vector2 position, int fingerId = 0);
    void Release(engine::Vector2 position, int fingerId = 0);
    void Tap(engine::Vector2 position);
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 10);
    void TapKey(engine::Key key);

    // Makes a template or a data resource loadable, in this world and after every Relaunch.
    void Define(const std::string& path, const std::string& yaml);
    template <class T>
    engine::Ref<T> Define(const std::string& path, const std::string& yaml) {
        Define(path, yaml);
        return engine::Resources::Load<T>(path);
    }
    // What validation finds in a template that extends another with a change:
    //     world.ValidateChanged("templates/flight/Bear", "/Drawer: {position: [40, 0]}")
    std::vector<std::string> ValidateChanged(const std::string& base, const std::string& change);
    // Instantiates a template written in place. T is SceneObject, or the class of a component on its root.
    template <class T = engine::SceneObject>
    engine::Ref<T> Spawn(const std::string& yaml, engine::Ref<engine::Transform> parent = {}) {
        return engine::Instantiate(Define<T>("spawned/Object" + std::to_string(++spawnCount), yaml), parent);
    }
    // A component on a new object of its own.
    template <class T>
    engine::Ref<T> Add() {
        return engine::SceneObject::Create(engine::PlainName(typeid(T)))->template AddComponent<T>();
    }

    // Ends the world as if the process had been killed, and begins another on the same devices: only what was saved
    // is left. For an orderly exit, notify the pause and the quit first.
    void Relaunch();

    void ExpectError(std::string text) { log.ExpectError(std::move(text)); }

    // Runs at the beginning of every world, relaunches included.
    static inline void (*onWorldBegun)() = [] {};

    TestLog log;
    engine::HeadlessDevices devices;

private:
    void Begin();

    engine::HttpTransport* realHttp;
    engine::WorldSettings settings;
    std::map<std::string, std::string> definitions;
    int spawnCount = 0;
    std::optional<engine::World> world;
};
