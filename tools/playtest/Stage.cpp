/*
 * Runs the game tick by tick on devices that outlive it, so that one stage can hold several
 * launches in turn. The constructor makes the game but does not launch it, which leaves room to
 * set things up first. Input goes through InputFeed and is followed by ticks, and time here is
 * counted in ticks, not by the clock. Drawing happens inside a tick, through BuildDrawList,
 * whether or not a window takes the result.
 */
#include "playtest/Stage.h"

#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

#include <fmt/core.h>

using namespace engine;

namespace playtest {
namespace {

constexpr Color BACKDROP{0.56f, 0.73f, 0.82f, 1};
constexpr float CAMERA_DISTANCE = 1000;

} // namespace

Stage::Stage(const StageSettings& settings) : settings(settings) {
    if (!settings.profileFolder.empty())
        profile.emplace(settings.profileFolder);
    CreateGame();
}

// Preferences come from the settings if they name a storage, else from the profile, else from the
// headless devices. The service data follows the profile even when the preferences do not.
void Stage::CreateGame() {
    engine::Devices all = devices.All();
    if (profile) {
        all.preferences = &profile->Preferences();
        all.serviceData = &profile->ServiceData();
    }
    if (settings.preferences)
        all.preferences = settings.preferences;
    const Vector2 screen = desktop::Letterbox::ScreenSizeFor(Vector2(settings.window.width, settings.window.height));
    game.emplace(WorldSettings{.seed = static_cast<std::uint64_t>(settings.seed),
                               .screenWidth = RoundToInt(screen.x),
                               .screenHeight = RoundToInt(screen.y),
                               .logsDiagnostics = true},
                 all);
}

// The game is the last member declared, so after this it is destroyed first, while the devices and
// the profile it was given still exist.
Stage::~Stage() {
    Quit();
}

void Stage::Relaunch() {
    Quit();
    game.reset();
    // The devices stay, so a request to quit left over from the last game would meet the new one.
    devices.platform.SetQuitRequested(false);
    ++settings.seed; // no launch repeats the random numbers of the last
    CreateGame();
    Launch();
}

// The progress of the run is lost with that save, so the playtest has failed.
void Stage::Quit() {
    if (const std::string failure = game->Quit(); !failure.empty())
        LogError(fmt::format("The progress could not be saved at the end ({})", failure));
}

Ref<SceneObject> Stage::Instantiate(std::string_view path, Ref<Transform> parent) {
    const Ref<SceneObject> original = Resources::Load<SceneObject>(path);
    if (!original)
        throw std::runtime_error(fmt::format("There is no template {}", path));
    // Qualified, since the member of the same name hides the engine's function.
    return engine::Instantiate(original, parent);
}

Ref<Camera> Stage::AddCamera() {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetLocalPosition({0, 0, -CAMERA_DISTANCE});
    camera->clearsColor = true;
    camera->backgroundColor = BACKDROP;
    return camera;
}

void Stage::Tick(int count) {
    for (int i = 0; i < count; ++i)
        game->GetWorld().Tick();
}

void Stage::TickWithDrawList() {
    game->GetWorld().Tick({this, &Stage::BuildDrawList});
}

void Stage::RunFor(float seconds) {
    Tick(RoundToInt(seconds / World::TICK));
}

void Stage::RunUntil(std::string_view what, const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before the first tick, so one that already holds costs no time. The
    // limit is game time: a slow machine does not bring it nearer.
    for (int ticks = 0; !condition(); ++ticks) {
        if (ticks * World::TICK >= maxSeconds)
            throw std::runtime_error(fmt::format("Stalled: waited {} s for {}", maxSeconds, what));
        Tick();
    }
}

void Stage::Press(Vector2 position) {
    InputFeed::Press(position);
    Tick();
}

void Stage::Move(Vector2 position) {
    InputFeed::Move(position);
    Tick();
}

void Stage::Release(Vector2 position) {
    InputFeed::Release(position);
    Tick();
}

void Stage::Tap(Vector2 position) {
    Press(position);
    Release(position);
}

void Stage::Tap(const SceneObject& object) {
    // Layers can have different cameras, so the point is worked out with the one that belongs to
    // the object's layer.
    Tap(Camera::ForLayer(object.GetLayer())->WorldToScreenPoint(object.GetTransform()->Position()).XY());
}

void Stage::TapKey(Key key) {
    InputFeed::TapKey(key);
    Tick(2);
}

PreferenceValues Stage::Save() {
    Preferences::Save();
    // Loads the values back from the storage instead of trusting what the game has in memory.
    return profile ? profile->Preferences().Load() : devices.preferences.Load();
}

Image Stage::Shoot() {
    // Stages that take no picture never open a window.
    if (!window)
        window.emplace(settings.window);
    game->GetWorld().Tick([this] { window->Draw(BuildDrawList()); });
    Image picture = window->Capture();
    if (!settings.window.isOffscreen)
        window->Present();
    return picture;
}

const DrawList& Stage::BuildDrawList() {
    // Points into the frame builder, whose next Build replaces what LastDrawList gives out.
    lastDrawList = &frameBuilder.Build();
    return *lastDrawList;
}

} // namespace playtest
