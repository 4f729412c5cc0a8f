/*
 * Stages one view, template or scene, runs it for some ticks and saves one or more pictures of it
 * in a single PNG. SetUp fills the stage, and Run then alternates between ticking and shooting.
 * The figures reported at the end come from the last picture's drawing, not from a sum over all of
 * them.
 */
#include "engine/base/Files.h"
#include "engine/scene/Scene.h"
#include "playtest/ContactSheet.h"
#include "playtest/bench/Coverage.h"
#include "playtest/commands/Commands.h"
#include "playtest/views/Views.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace playtest {
namespace {

class ShotCommand final : public Command {
    void Declare(Arguments& arguments) override {
        arguments.Required("name", name, "A view that list names, or the resource path of a template or a scene");
        arguments.Required("--out", file, "The PNG file to write");
        arguments.Optional("--ticks", ticks, "Ticks to run before the picture");
        arguments.Optional("--frames", frames, "Pictures to take, side by side in the one file");
        arguments.Optional("--every", every, "Ticks from one of those pictures to the next");
        arguments.Optional("--zoom", zoom, "For a template without a camera");
        arguments.Flag("--launch", launchesFirst, "Start the game before the template is added to it");
        arguments.Flag("--window", isWindowed, "Draw in a window on the display rather than offscreen");
        arguments.ForStage(settings);
    }

    void Run(Report& report) override {
        // The stage takes its settings when it is made, so this must come first.
        settings.window.isOffscreen = !isWindowed;
        Stage stage(settings);
        SetUp(stage);
        stage.Tick(ticks);
        std::vector<Image> pictures{stage.Shoot()};
        while (std::ssize(pictures) < frames) {
            // The picture counts as one tick of the interval, so 10 means nine ticks here and then
            // a shot.
            stage.Tick(every - 1);
            pictures.push_back(stage.Shoot());
        }
        // The grid is as near to square as it can be: 5 pictures have a root of about 2.24 and so
        // get 3 columns.
        WriteFile(file, ContactSheet(pictures, CeilToInt(std::sqrt(static_cast<float>(pictures.size())))).EncodePng());
        report.Add("drawCalls", stage.LastDrawCallCount());
        report.Add("screensCovered", ScreensCovered(stage.LastDrawList()));
    }

    void SetUp(Stage& stage) const {
        const std::vector<View> views = AllViews();
        // Views come first, so a view hides a resource of the same name. A view sets up everything
        // itself: neither --launch nor --zoom has a part in it.
        if (const auto view = std::ranges::find(views, name, &View::name); view != views.end())
            return view->setUp(stage);
        if (!Resources::Exists(name))
            throw std::runtime_error("There is no view or resource called " + name + "; see playtest list");

        if (launchesFirst) {
            stage.Launch();
            stage.RunFor(1);
        }
        if (name.starts_with("scenes/"))
            Scene::Current().Load(name);
        else
            stage.Instantiate(name);
        // Looked at last, so that a camera from the scene, the template or the launched game is
        // used as it is. Only a stage without one gets the zoom.
        if (Camera::All().empty())
            stage.AddCamera()->zoom = zoom;
    }

    StageSettings settings;
    std::string name;
    std::string file;
    int ticks = 0;
    int frames = 1;
    int every = 10;
    float zoom = 1;
    bool launchesFirst = false;
    bool isWindowed = false;
};

} // namespace

std::unique_ptr<Command> MakeShotCommand() {
    return std::make_unique<ShotCommand>();
}

} // namespace playtest
