/*
 * Keeps a cloud layer wide enough for a layout cell and scales its tiles by the interface
 * multiplier. InitLayer ties the layer to a cell, whose received width becomes the layer's world
 * size. After that, UpdateLayer shifts the tiles and CheckBackgroundWidth renews the covering
 * around the cell's current position.
 */
#include "ui/controls/GUIBackground.h"

#include "engine/scene/SceneObject.h"
#include "ui/GUIManager.h"
#include "ui/layout/GUILayoutCell.h"

using namespace engine;

namespace {

constexpr float INTERVAL_BETWEEN_CHECK_LEFT_BORDERS = 0.1f;
constexpr float MIN_OUT_OF_CAMERA_BACKGROUND_WIDTH = 500;

} // namespace

void GUIBackground::Describe(Fields<GUIBackground>& fields) {
    fields.Base<BackgroundCloudsLayer>();
    fields.Add("additiveSpeed", &GUIBackground::additiveSpeed);
}

void GUIBackground::Start() {
    ResetTilesYPosition();
}

void GUIBackground::InitLayer(Ref<GUILayoutCell> cell, bool isNeedTile) {
    // Set before the base layer is initialized, because WorldSize reads the cell and gives 0
    // without one.
    rootCell = cell;
    InitLayer(isNeedTile);
    isInitialized = true;
    backgroundIncreasingWidth = WorldSize();
}

void GUIBackground::UpdateLayer(Vector2 characterOffset) {
    for (const Ref<Transform>& tile : backgroundTiles)
        tile->SetPosition(tile->Position() + characterOffset * additiveSpeed);
}

void GUIBackground::CheckBackgroundWidth(float deltaTime) {
    checkLeftBorderTimer += deltaTime;
    if (checkLeftBorderTimer < INTERVAL_BETWEEN_CHECK_LEFT_BORDERS || !rootCell)
        return;
    checkLeftBorderTimer = 0;
    const float middle = rootCell->GetTransform()->Position().x;
    // Half the cell plus a margin on either side: a cell 1000 wide gives 500 + 500, so the tiles
    // cover 1000 units each way from its middle.
    const float reach = WorldSize() / 2 + MIN_OUT_OF_CAMERA_BACKGROUND_WIDTH;
    Cover(middle - reach, middle + reach, backgroundIncreasingWidth);
}

float GUIBackground::LayerTileWidth() const {
    return BackgroundCloudsLayer::LayerTileWidth() * GUIManager::GUIMultiplier();
}

Ref<Transform> GUIBackground::GetTileTemplate() {
    // A multiplier of 2 gives the template its full scale of 1, and a multiplier of 1 gives 0.5.
    backgroundTileTemplate->SetLocalScale(Vector3::One() * GUIManager::GUIMultiplier() / 2);
    return backgroundTileTemplate;
}

float GUIBackground::WorldSize() const {
    return rootCell ? rootCell->ReceivedRect().width : 0;
}
