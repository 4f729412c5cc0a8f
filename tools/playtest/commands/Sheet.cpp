/*
 * Draws a strip of pictures for each chosen clip, effect or template and packs the strips into PNG
 * pages. Run settles what kind of thing the subject is, then how many pictures a strip has and how
 * wide they are, and only then makes the Studio. Strips pass through Add, which gathers their
 * pictures in page and calls WritePage when the next strip would not fit. The fields frames and
 * width hold the options at first and the settled values later, so Columns and Add rely on Run
 * having replaced their zeros.
 */
#include "engine/assets/ResourceStore.h"
#include "engine/base/Files.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"
#include "playtest/ContactSheet.h"
#include "playtest/commands/Commands.h"
#include "playtest/sheet/Strips.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace playtest {
namespace {

constexpr int ROW_FRAMES = 8;
constexpr int SHEET_WIDTH = 1920;
constexpr int SHEET_HEIGHT = 1440;
constexpr int WIDEST_BY_DEFAULT = 640;

// The name itself if it is there, or else all that start with it.
std::vector<std::string> Matching(std::vector<std::string> names, const std::string& wanted) {
    // An exact name shuts out longer ones: with clips walk and walk_fast, walk gives only itself,
    // while wal gives both.
    if (std::ranges::find(names, wanted) != names.end())
        return {wanted};
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(wanted); });
    if (names.empty())
        throw std::runtime_error(fmt::format("Nothing is called {}, or starts so", wanted));
    return names;
}

class SheetCommand final : public Command {
    void Declare(Arguments& arguments) override {
        arguments.Required("subject", subject, "A rig (zebra), an effect (FX_...) or a template's resource path");
        arguments.Optional("names", names, "The rig's clips, or more effects or templates; a name may be cut short");
        arguments.Required("--out", file, "The PNG file to write; further pages get -2, -3 and so on");
        arguments.Optional("--frames", frames, "Pictures of each: 8, or 1 of a template, unless given");
        arguments.Optional("--width", width, "Of one picture, in pixels; by default a row fills the sheet");
        arguments.Optional("--skin", skin, "For a rig");
        arguments.Flag("--loop", loops, "Loop an effect");
        arguments.Flag("--colliders", showsColliders, "Outline 2D colliders");
    }

    void Run(Report& report) override {
        // The subject alone decides the kind, for the further names too. A slash marks a template
        // unless the path starts with rigs/, so zebra and rigs/zebra both mean a rig.
        const bool isEffect = subject.starts_with("FX_") || subject.starts_with("effects/");
        const bool isTemplate = !isEffect && subject.find('/') != std::string::npos && !subject.starts_with("rigs/");
        frames = frames > 0 ? frames : isTemplate ? 1 : ROW_FRAMES;
        // With 8 frames a picture is 1920 / 8 = 240 wide. With 1 it would be 1920, so the default
        // stops at 640. More than 8 frames count as 8 here, since such strips wrap.
        width = ClampInt(width > 0 ? width : std::min(SHEET_WIDTH / std::min(frames, ROW_FRAMES), WIDEST_BY_DEFAULT),
                         64, SHEET_WIDTH);
        // Rounds down to a multiple of four: 7 frames give 274, then 272. Both limits above are
        // multiples of four, so the result stays within them.
        width -= width % 4;

        Studio studio(width, showsColliders);
        if (isEffect || isTemplate) {
            for (const std::string& path : ChosenTemplates())
                Add(isEffect ? ShootEffect(studio, path, loops, frames) : ShootTemplate(studio, path, frames));
        } else {
            ShootRig(studio);
        }
        // Add writes a page only when another strip needs the room, so the last page is still
        // waiting here.
        WritePage();
        report.Add("files", files);
    }

    std::vector<std::string> ChosenTemplates() {
        // This changes names, so a second call in one run would put the subject in twice. Abstract
        // templates are dropped after the matching, so a name that finds only those adds no strip
        // and raises no error.
        names.insert(names.begin(), subject);
        std::vector<std::string> paths;
        for (const std::string& name : names)
            std::ranges::copy_if(Matching(Resources::List(), name.starts_with("FX_") ? "effects/" + name : name),
                                 std::back_inserter(paths),
                                 [](const std::string& path) { return !ResourceStore::Current().IsAbstract(path); });
        return paths;
    }

    void ShootRig(Studio& studio) {
        const Ref<Rig> rig = Resources::Load<Rig>(subject.starts_with("rigs/") ? subject : "rigs/" + subject);
        if (!rig)
            throw std::runtime_error("There is no rig called " + subject);
        const Ref<Skeleton> skeleton = SceneObject::Create("Subject")->AddComponent<Skeleton>();
        skeleton->SetRig(rig);
        skeleton->SetSkin(skin);

        std::vector<std::string> clips;
        std::ranges::transform(rig->Clips(), std::back_inserter(clips), &Clip::Name);
        // Without names, each clip's full name matches itself. A clip that two shortened names
        // both match is drawn twice.
        for (const std::string& wanted : names.empty() ? clips : names)
            for (const std::string& clip : Matching(clips, wanted))
                Add(ShootClip(studio, *skeleton, *rig->FindClip(clip), frames));
    }

    // Short strips share a row, and long ones wrap.
    int Columns() const {
        const int fitting = SHEET_WIDTH / width;
        // At a width of 240, 8 pictures fit: strips of 3 get 6 columns, two strips to a row, while
        // strips of 20 get 8 columns and take three rows.
        return frames <= fitting ? fitting / frames * frames : fitting;
    }

    void Add(const Strip& strip) {
        const int capacity = Columns() * (SHEET_HEIGHT / Studio::HeightFor(width));
        // A strip is not split between pages. One that exceeds the capacity by itself still goes
        // in whole, on a page with more rows than SHEET_HEIGHT allows.
        if (std::ssize(page) + frames > capacity)
            WritePage();
        page.insert(page.end(), strip.begin(), strip.end());
    }

    void WritePage() {
        if (page.empty())
            return;
        const std::string stem = file.ends_with(".png") ? file.substr(0, file.rfind('.')) : file;
        files.push_back(files.empty() ? file : fmt::format("{}-{}.png", stem, files.size() + 1));
        WriteFile(files.back(), ContactSheet(page, Columns()).EncodePng());
        page.clear();
    }

    std::string subject;
    std::vector<std::string> names;
    std::string file;
    std::string skin;
    int frames = 0;
    int width = 0;
    bool loops = false;
    bool showsColliders = false;

    std::vector<Image> page;
    std::vector<std::string> files;
};

} // namespace

std::unique_ptr<Command> MakeSheetCommand() {
    return std::make_unique<SheetCommand>();
}

} // namespace playtest
