/*
 * Shows parts of the interface without launching the game. SetUpInterface creates the localisation
 * and the interface with its camera, and returns the transform under which a view places its
 * template. The managers for popups and screens are added just by the views that need them, and
 * each view then runs the stage long enough for its part to appear.
 */
#include "engine/host/Screen.h"
#include "playtest/Stage.h"
#include "playtest/views/Views.h"
#include "ui/overlay/GUIUniversalScreen.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/screens/SwitchPlane.h"
#include "ui/sprites/spxSprite.h"

using namespace engine;

namespace playtest {
namespace {

// The interface without the game behind it. Returns the parent for whatever is to be shown.
Ref<Transform> SetUpInterface(Stage& stage) {
    stage.Instantiate("templates/managers/LocalisationManager");
    const Ref<SceneObject> interface = stage.Instantiate("templates/managers/Interface");
    const Ref<Camera> camera = interface->GetComponentInChildren<Camera>();
    // With no game behind it there is nothing else to fill the background, so this camera has to
    // clear it.
    camera->clearsColor = true;
    camera->backgroundColor = {0.5f, 0.8f, 0.93f, 1};
    return interface->GetTransform();
}

void ShowSprites(Stage& stage) {
    constexpr int COLUMNS = 15;
    constexpr float CELL = 140;
    const Ref<Transform> root = SetUpInterface(stage);
    const Ref<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("art/ui");
    const int count = static_cast<int>(atlas->Sprites().size());
    // Subtracting one first keeps a full last row from counting as one more: 45 sprites give 44 /
    // 15 = 2, that is rows 0 to 2.
    const int lastRow = (count - 1) / COLUMNS;
    // Half the last row centres the grid: rows 0 to 2 lie at 1, 0 and -1, and rows 0 to 3 at 1.5
    // to -1.5.
    const float top = static_cast<float>(lastRow) / 2; // rows about the middle, for the widest screen
    for (int i = 0; i < count; ++i) {
        const Ref<spxSprite> sprite = SceneObject::Create("Sprite", root)->AddComponent<spxSprite>();
        sprite->SetSprite(atlas, i);
        const Vector3 size = sprite->GetBounds().size;
        // The longer side is brought down to 128, leaving 12 between neighbours. A sprite 256 wide
        // is halved, while small ones keep their size because the factor stops at 1.
        sprite->SetScale(Vector3::One() * std::min(1.0f, (CELL - 12) / std::max(size.x, size.y)));
        const int column = i % COLUMNS - COLUMNS / 2; // counted from the middle one
        const int row = i / COLUMNS;
        const Vector2 place(column, top - row);
        // The bounds are read again because the scale has changed since. Subtracting their centre
        // puts the middle of the picture in the cell, wherever the sprite's pivot is.
        sprite->GetTransform()->SetLocalPosition(place * CELL - sprite->GetBounds().center.XY());
    }
}

void ShowScrolledList(Stage& stage) {
    stage.Instantiate("templates/ui/gallery/List", SetUpInterface(stage));
    // One tick lets the list come to life before the finger touches it.
    stage.Tick();
    const Vector2 middle = Screen::Size() / 2;
    stage.Press(middle);
    // The finger rises in 13 steps of 20 and is not lifted, so the list is seen while it is still
    // held.
    for (float lift = 20; lift <= 260; lift += 20)
        stage.Move(middle + Vector2(0, lift));
    stage.RunFor(0.3f);
}

void ShowPopup(Stage& stage, GUIPopupType type) {
    SetUpInterface(stage);
    stage.Instantiate("templates/managers/GUIPopupManager");
    // The instance exists only because the manager was created just above; no launch has provided
    // one here.
    GUIPopupManager::Instance()->ShowPopup(type);
    stage.RunFor(0.5f);
}

void ShowSwitchPlane(Stage& stage) {
    stage.Instantiate("templates/ui/screens/SwitchPlane", SetUpInterface(stage))
        ->GetComponent<SwitchPlane>()
        ->ShowSwitchPlane({});
    stage.RunFor(0.25f);
}

void ShowLoading(Stage& stage) {
    stage.Instantiate("templates/ui/screens/Loading", SetUpInterface(stage))->GetComponent<GUIScreen>()->Show();
    stage.RunFor(0.5f);
}

void ShowLoader(Stage& stage) {
    SetUpInterface(stage);
    stage.Instantiate("templates/managers/GUIScreenManager");
    stage.RunFor(0.3f);
}

Ref<GUIUniversalScreen> ShowOverlay(Stage& stage) {
    const Ref<Transform> root = SetUpInterface(stage);
    const auto overlay = stage.Instantiate("templates/ui/overlay/Universal", root)->GetComponent<GUIUniversalScreen>();
    overlay->ShowImmediately();
    // The corner controls are shown one by one, in addition to the overlay itself, and at once, so
    // that no entrance is still running when a view adds its own part.
    for (const char* corner : {"Top/Left/Back", "Top/Right/Coins"})
        overlay->GetTransform()->Find(corner)->GetComponent<GUIControl>()->ShowImmediately();
    return overlay;
}

} // namespace

std::vector<View> InterfaceViews() {
    std::vector<View> views = {
        {"Kit", [](Stage& stage) { stage.Instantiate("templates/ui/gallery/Kit", SetUpInterface(stage)); }},
        {"KitFills", [](Stage& stage) { stage.Instantiate("templates/ui/gallery/Fills", SetUpInterface(stage)); }},
        {"KitList", ShowScrolledList},
        {"KitSprites", ShowSprites},
        {"SwitchPlane", ShowSwitchPlane},
        {"Loading", ShowLoading},
        {"Loader", ShowLoader},
        {"Universal",
         [](Stage& stage) {
             ShowOverlay(stage)->ShowSwipeHelp(true);
             stage.RunFor(0.5f);
         }},
    };
    using enum GUIPopupType;
    // The names of these views come from the enum, so a type added to the list needs nothing more.
    for (const GUIPopupType type : {NoInternet, NoVideo, ErrorMessage, OopsPopup})
        views.push_back({EnumName(type), [type](Stage& stage) { ShowPopup(stage, type); }});
    for (const AnnouncerType type : EnumValues<AnnouncerType>()) {
        const auto announce = [type](Stage& stage) {
            ShowOverlay(stage)->ShowAnnouncer(type);
            stage.RunFor(0.6f);
        };
        // None stands for no announcer and gets no view; other values get one without being listed
        // here.
        if (type != AnnouncerType::None)
            views.push_back({"Announcer" + EnumName(type), announce});
    }
    return views;
}

} // namespace playtest
