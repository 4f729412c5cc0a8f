/*
 * Keeps one world alive over devices that outlast it, and moves it forward in whole ticks. Input
 * goes into InputFeed and is followed by a tick, so the world has run on it before the call
 * returns. Definitions are kept as text beside the world, because a relaunch destroys the world
 * and has to parse them again for the next one.
 */
#include "support/TestWorld.h"

#include "engine/assets/ContentCheck.h"
#include "yaml/YamlData.h"

using namespace engine;

namespace {

int TicksIn(float seconds) {
    return RoundToInt(seconds / World::TICK);
}

} // namespace

TestWorld::TestWorld(WorldSettings worldSettings, HttpTransport* realHttp)
    : realHttp(realHttp), settings(std::move(worldSettings)) {
    if (settings.contentFolder.empty())
        settings.contentFolder = BakedContent();
    settings.logsDiagnostics = true;
    Begin();
}

std::string TestWorld::BakedContent() {
    return BAKED_CONTENT_DIR;
}

void TestWorld::Tick(int count) {
    for (int i = 0; i < count; ++i)
        world->Tick();
}

void TestWorld::RunFor(float seconds) {
    Tick(TicksIn(seconds));
}

// The condition is tested before each tick and once more after the last, so one that already holds
// costs no tick, and a limit of zero still gets one look.
bool TestWorld::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    for (int ticksLeft = TicksIn(maxSeconds); !condition(); --ticksLeft) {
        if (ticksLeft <= 0)
            return false;
        Tick();
    }
    return true;
}

void TestWorld::Press(Vector2 position, int fingerId) {
    InputFeed::Press(position, fingerId);
    Tick();
}

void TestWorld::Move(Vector2 position, int fingerId) {
    InputFeed::Move(position, fingerId);
    Tick();
}

void TestWorld::Release(Vector2 position, int fingerId) {
    InputFeed::Release(position, fingerId);
    Tick();
}

void TestWorld::Tap(Vector2 position) {
    Press(position);
    Release(position);
}

void TestWorld::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    // The steps count from 1, so the last move lands exactly on the end point before the release
    // there.
    for (int step = 1; step <= steps; ++step)
        Move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    Release(to);
}

void TestWorld::TapKey(Key key) {
    InputFeed::TapKey(key);
    Tick(2);
}

void TestWorld::Define(const std::string& path, const std::string& yaml) {
    Resources::Define(path, bake::ParseYaml(yaml, path));
    definitions[path] = yaml;
}

std::vector<std::string> TestWorld::ValidateChanged(const std::string& base, const std::string& change) {
    // The counter is shared with Spawn, and a new number gives each call a path of its own.
    const std::string path = "changed/Template" + std::to_string(++spawnCount);
    // The change is pasted into a flow mapping, so it has to be written as flow entries, not as
    // indented lines.
    Define(path, "{extends: " + base + ", " + change + "}");
    ContentCheck check;
    check.CheckResource(path);
    return check.Errors();
}

void TestWorld::Relaunch() {
    world.reset();
    // The devices survive the old world, so a quit requested in it would otherwise carry over.
    devices.platform.SetQuitRequested(false);
    // A real launch never repeats the last one's random numbers, and identifiers made from them must not collide.
    ++settings.seed;
    Begin();
    for (const auto& [path, yaml] : definitions)
        Resources::Define(path, bake::ParseYaml(yaml, path));
}

void TestWorld::Begin() {
    Devices all = devices.All();
    if (realHttp)
        all.http = realHttp;
    world.emplace(settings, all);
    // In a relaunch this runs before the definitions are put back, so the hook can't count on
    // them.
    onWorldBegun();
}
