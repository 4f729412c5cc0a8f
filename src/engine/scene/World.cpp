/*
 * Runs the game one frame at a time and holds what lasts as long as the run. The constructor makes
 * the world current and seeds the random sources; Tick then takes scene, routines, answers and
 * drawing through a fixed order; the destructor takes it all down. Calls from the host are passed
 * on to the scene.
 */
#include "engine/scene/World.h"

#include "engine/EngineClasses.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/WorldLocal.h"
#include "engine/host/ImmediateGui.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/net/Http.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"

namespace engine {

namespace {
World* currentWorld = nullptr;
}

World::World(WorldSettings settings, Devices devices) : settings(std::move(settings)), devices(devices) {
    if (currentWorld)
        throw std::logic_error("There is already a world");
    WorldState::Reset();
    currentWorld = this;
    RegisterEngineClasses();
    // The parameter has been moved from, hence this->settings. The second source gets the inverted
    // seed, so cosmetic draws leave the game's own sequence alone.
    GameRandom() = RandomSource(this->settings.seed);
    CosmeticRandom() = RandomSource(~this->settings.seed);
}

World::~World() {
    // The world is still current here, so whatever runs during the destruction can reach it.
    Scene::Current().DestroyEverything();
    WorldState::Reset();
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld)
        throw std::logic_error("There is no world");
    return *currentWorld;
}

void World::Tick(const Action<>& draw) {
    Scene& scene = Scene::Current();
    RoutineRunner& routines = RoutineRunner::Current();
    Time::Advance(TICK);
    devices.clock->OnTick();
    Input::BeginFrame();
    // DeliverPosted left `due` empty, so `posted` starts the frame empty. A callback that posts
    // another adds to `posted`, not to the list being walked, and the new one waits for the next
    // frame.
    due.swap(posted);

    scene.RunUpdates();
    routines.ResumeWaiting();
    DeliverHttpAnswers();
    DeliverPosted();
    scene.RunAnimations();
    scene.RunLateUpdates();
    scene.RunImmediateGui();
    ImmediateGui::EndFrame();
    scene.RunCommits();
    draw();
    routines.ResumeAtEndOfFrame();
    scene.DestroyMarked();
    devices.audio->Update();
    Preferences::RetryFailedSaves();
    ThrowNotedDamagedInstall(); // on to whoever runs the world, which cannot go on without that file
}

void World::Post(Action<> callback) {
    posted.push_back(std::move(callback));
}

void World::DeliverPosted() {
    for (const Action<>& callback : due)
        RunGuarded(callback);
    due.clear();
}

void World::NotifyPause(bool isPaused) {
    devices.audio->SetSuspended(isPaused);
    Scene::Current().NotifyPause(isPaused);
}

void World::NotifyFocus(bool hasFocus) {
    Scene::Current().NotifyFocus(hasFocus);
}

void World::NotifyQuit() {
    Scene::Current().NotifyQuit();
}

} // namespace engine
