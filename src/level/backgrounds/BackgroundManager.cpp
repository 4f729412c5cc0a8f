/*
 * Creates backgrounds from templates, starts a new one where the existing ones end, and passes the
 * camera's moves on to them. A background leaves the list when it announces its end or when
 * DestroyBackgrounds clears everything. Vertical moves are summed throughout, so that a background
 * made late can catch up with them.
 */
#include "level/backgrounds/BackgroundManager.h"

#include "core/CustomDebug.h"
#include "engine/host/Screen.h"
#include "engine/scene/SceneObject.h"
#include "flight/camera/CameraController.h"
#include "level/backgrounds/Background.h"

#include <algorithm>

using namespace engine;

void BackgroundManager::Describe(Fields<BackgroundManager>& fields) {
    fields.Add("backgroundsTemplates", &BackgroundManager::backgroundsTemplates).Required();
}

void BackgroundManager::OnEnable() {
    Listen(Background::OnBackgroundEnd, &BackgroundManager::Background_OnBackgroundEnd);
}

Ref<Background> BackgroundManager::CreateBackground(BackgroundType backgroundType, Ref<Transform> parentTransform,
                                                    bool isNeedTile, bool isNeedDeletePrevious) {
    const auto found = std::ranges::find(backgroundsTemplates, backgroundType, &Background::GetBackgroundType);
    // Checked before anything is destroyed, so a missing template leaves the current backgrounds
    // in place.
    if (found == backgroundsTemplates.end()) {
        CustomDebug::LogError("Background template with type " + EnumName(backgroundType) + " is missing!");
        return {};
    }
    if (isNeedDeletePrevious)
        DestroyBackgrounds();

    // With the right edge at 10 and an existing background laid as far as -15, the new one starts
    // at -15. After DestroyBackgrounds the list is empty and the right edge stands.
    float startX = CameraController::ScreenToWorldPoint(Screen::Size()).x;
    for (const Ref<Background>& existing : existingBackgrounds)
        startX = std::min(startX, existing->LeftBackgroundBorder());

    const Ref<Background> background = existingBackgrounds.emplace_back(Instantiate(*found, parentTransform));
    background->GetTransform()->SetLocalPosition({});
    background->InitBackground(startX, isNeedTile);
    // Applies the vertical moves made before this background existed; the zero delta means that no
    // time passes for it.
    background->UpdateBackground(0, {0, totalYBackgroundOffset});
    CameraController::Instance()->SetMainCameraBackgroundColor(background->MainCameraBackgroundColor());
    return background;
}

void BackgroundManager::UpdateBackgroundManager(float deltaTime, Vector2 offset) {
    totalYBackgroundOffset += offset.y;
    // Backwards, because a background may end.
    for (std::size_t i = existingBackgrounds.size(); i-- > 0;)
        existingBackgrounds[i]->UpdateBackground(deltaTime, offset);
}

void BackgroundManager::DestroyBackgrounds() {
    // The list is emptied first and the loop runs over its old contents, so an end event raised
    // meanwhile cannot change what is being iterated.
    for (const Ref<Background>& background : std::exchange(existingBackgrounds, {})) {
        background->DeleteLayers();
        Destroy(background->Owner());
    }
}

void BackgroundManager::Background_OnBackgroundEnd(Ref<Background> background) {
    // This may run in the middle of UpdateBackgroundManager, whose loop from the back allows it:
    // the erase shifts just the entries already visited.
    std::erase(existingBackgrounds, background);
    Destroy(background->Owner());
}
