/*
 * Lowers a strip of tiles by however far the camera stands below an anchor. The shift goes into
 * the template before InitLayer reads its position, and on a level state change into the stored
 * default, from which the tiles already laid take their height again.
 */
#include "level/backgrounds/BackgroundBottomLayer.h"

#include "engine/scene/SceneObject.h"
#include "flight/camera/CameraController.h"
#include "level/LevelManager.h"

#include <algorithm>

using namespace engine;

void BackgroundBottomLayer::Describe(Fields<BackgroundBottomLayer>& fields) {
    fields.Base<BackgroundLayer>();
    fields.Add("bottomAnchor", &BackgroundBottomLayer::bottomAnchor);
}

void BackgroundBottomLayer::OnEnable() {
    Listen(LevelManager::OnLevelStateChanged, &BackgroundBottomLayer::LevelManager_OnLevelStateChanged);
}

float BackgroundBottomLayer::BottomCameraOffset() const {
    if (!bottomAnchor)
        return 0;
    // With the camera at y 3 and the anchor at 5 this gives -2; with the camera at 7 it is capped
    // to 0, so the strip is not raised.
    return std::min(CameraController::Instance()->GetTransform()->Position().y - bottomAnchor->Position().y, 0.0f);
}

Ref<Transform> BackgroundBottomLayer::GetTileTemplate() {
    backgroundTileTemplate->SetPosition(backgroundTileTemplate->Position() + Vector3(0, BottomCameraOffset(), 0));
    return backgroundTileTemplate;
}

// Not read back from the template: by now that may be parked in the pool.
void BackgroundBottomLayer::LevelManager_OnLevelStateChanged(LevelState, LevelState) {
    defaultTileLocalPosition.y += BottomCameraOffset();
    ResetTilesYPosition();
}
