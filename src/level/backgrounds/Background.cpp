/*
 * Builds a landscape from layer templates and keeps it wide enough for the camera. InitBackground
 * makes the regular layers, UpdateBackground moves them and drops those that are gone, and a timed
 * check widens the rest. Extra layers appear when the level and the number of shots fit, at most
 * once each until the level changes. They sit in the common layer list too, so they move and widen
 * like the others.
 */
#include "level/backgrounds/Background.h"

#include "engine/host/Screen.h"
#include "engine/scene/SceneObject.h"
#include "flight/camera/CameraController.h"
#include "level/LevelManager.h"
#include "level/backgrounds/BackgroundLayer.h"
#include "progression/stats/StatsManager.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {
constexpr float INTERVAL_BETWEEN_CHECK_LEFT_BORDERS = 0.1f; // seconds
constexpr float MIN_OUT_OF_CAMERA_BACKGROUND_WIDTH = 1000;
constexpr float SCREENS_COUNT_FOR_BACKGROUND_WIDTH_INCREASING = 1;
} // namespace

void Background::AdditionalBackgroundLayerInfo::Describe(Fields<AdditionalBackgroundLayerInfo>& fields) {
    fields.Add("type", &AdditionalBackgroundLayerInfo::type);
    fields.Add("layer", &AdditionalBackgroundLayerInfo::layer).Required();
    fields.Add("minLevelAppear", &AdditionalBackgroundLayerInfo::minLevelAppear);
    fields.Add("maxLevelAppear", &AdditionalBackgroundLayerInfo::maxLevelAppear);
    fields.Add("spawnHitNumber", &AdditionalBackgroundLayerInfo::spawnHitNumber);
    fields.Add("isAllowToSpawn", &AdditionalBackgroundLayerInfo::isAllowToSpawn);
}

void Background::Describe(Fields<Background>& fields) {
    fields.Add("backgroundType", &Background::backgroundType);
    fields.Add("mainCameraBackgroundColor", &Background::mainCameraBackgroundColor);
    fields.Add("layersTemplates", &Background::layersTemplates).Required();
    fields.Add("additionalLayersInfo", &Background::additionalLayersInfo);
}

// The camera's view with a margin on both sides: a view from -500 to 500 gives -1500 to 1500. The
// margin keeps the edge out of sight between two checks.
Background::Span Background::CoveredSpan() {
    return {CameraController::ScreenToWorldPoint({}).x - MIN_OUT_OF_CAMERA_BACKGROUND_WIDTH,
            CameraController::ScreenToWorldPoint(Screen::Size()).x + MIN_OUT_OF_CAMERA_BACKGROUND_WIDTH};
}

void Background::OnEnable() {
    Listen(StatsManager::GameStatistics::OnGenerationLevelChanged,
           &Background::GameStatistics_OnGenerationLevelChanged);
}

// Only ground layers count. Without one the result is the largest float, so a caller must not take
// it for a real position.
float Background::LeftBackgroundBorder() const {
    float border = std::numeric_limits<float>::max();
    for (const Ref<BackgroundLayer>& layer : layers)
        if (layer && layer->LayerType() == BackgroundLayerType::Ground)
            border = std::min(border, layer->LayerLeftBorder());
    return border;
}

void Background::InitBackground(float xOffset, bool isNeedTile) {
    isTilingBackground = isNeedTile;
    backgroundIncreasingWidth =
        CameraController::Instance()->ScreenSizeInWorld().x * SCREENS_COUNT_FOR_BACKGROUND_WIDTH_INCREASING;
    for (const Ref<BackgroundLayer>& layerTemplate : layersTemplates)
        CreateLayer(layerTemplate, xOffset);
}

Ref<BackgroundLayer> Background::CreateLayer(Ref<BackgroundLayer> layerTemplate, float xOffset) {
    const Ref<BackgroundLayer> layer = layers.emplace_back(Instantiate(layerTemplate, GetTransform()));
    const Ref<Transform> transform = layer->GetTransform();
    // The template's x and y are replaced, but its z is kept, as the depth that sets the layers
    // apart.
    transform->SetLocalPosition({xOffset, 0, transform->LocalPosition().z});
    transform->SetLocalScale(Vector3::One());
    layer->Owner()->SetActive(true); // a template kept inside the landscape is switched off
    layer->InitLayer(isTilingBackground);
    return layer;
}

void Background::UpdateBackground(float deltaTime, Vector2 characterOffset) {
    // Backwards, because a layer may remove itself.
    for (std::size_t i = layers.size(); i-- > 0;)
        if (layers[i])
            layers[i]->UpdateLayer(characterOffset);
    // Empty entries are removed after the loop, so the indices stay valid during it. The end is
    // raised only in the frame that removes the last layer, not in every frame with an empty list.
    if (std::erase_if(layers, [](const Ref<BackgroundLayer>& layer) { return !layer; }) > 0 && layers.empty())
        OnBackgroundEnd.Raise(this);
    // Must follow the removal above, because it calls every layer without checking for an empty
    // one.
    CheckBackgroundWidth(deltaTime);
}

void Background::CheckBackgroundWidth(float deltaTime) {
    checkLeftBorderTimer += deltaTime;
    if (checkLeftBorderTimer < INTERVAL_BETWEEN_CHECK_LEFT_BORDERS)
        return;
    checkLeftBorderTimer = 0;
    // The span is worked out once for all layers and only ten times a second, not every frame.
    const Span span = CoveredSpan();
    for (const Ref<BackgroundLayer>& layer : layers)
        layer->Cover(span.left, span.right, backgroundIncreasingWidth);
}

void Background::DeleteLayers() {
    for (const Ref<BackgroundLayer>& layer : layers)
        if (layer)
            layer->DeleteTiles();
    layers.clear();
}

void Background::ResetTilesLocalYPosition() {
    for (const Ref<BackgroundLayer>& layer : layers)
        layer->ResetTilesYPosition();
}

void Background::CreateSelectableLayer(SelectableBackgroundLayerType type) {
    OnRequestSpawnSelectableLayer.Raise(type);
}

// Spawns every extra layer whose conditions hold. With minLevelAppear 3, maxLevelAppear 8 and
// spawnHitNumber 2, it appears at levels 3 to 8, both included, from the second shot on.
void Background::TryToCreateAdditionalLayer() {
    const int level = StatsManager::GameStats().CurrentGenerationLevel();
    const int shots = LevelManager::Instance()->BeathsPerSession();
    for (AdditionalBackgroundLayerInfo& info : additionalLayersInfo) {
        if (!info.isAllowToSpawn || level < info.minLevelAppear || level > info.maxLevelAppear ||
            shots < info.spawnHitNumber)
            continue;
        CreateAdditionalLayer(info);
        StartActionOnAdditionalLayer(info.type);
        // Without this, each later call at the same level would add another copy.
        info.isAllowToSpawn = false;
    }
}

void Background::CreateAdditionalLayer(const AdditionalBackgroundLayerInfo& info) {
    // Here the layer field holds the spawned copy, not the template, so that RemoveAdditionalLayer
    // can find and destroy it.
    spawnedAdditionalLayers.push_back({info.type, CreateLayer(info.layer, 0)});
}

void Background::StartActionOnAdditionalLayer(AdditionalBackgroundLayerType type) {
    OnAdditionalLayerStartAction.Raise(type);
}

void Background::RemoveAdditionalLayer(AdditionalBackgroundLayerType type) {
    const auto spawned = std::ranges::find(spawnedAdditionalLayers, type, &AdditionalBackgroundLayerInfo::type);
    if (spawned == spawnedAdditionalLayers.end())
        return;
    // Copied before the erase, which makes the iterator invalid. The layer then leaves both lists
    // before its object is destroyed, so neither keeps a dead entry.
    const Ref<BackgroundLayer> layer = spawned->layer;
    spawnedAdditionalLayers.erase(spawned);
    std::erase(layers, layer);
    Destroy(layer->Owner());
}

// A new level lets each extra layer spawn once more, if its conditions hold then.
void Background::GameStatistics_OnGenerationLevelChanged(int) {
    for (AdditionalBackgroundLayerInfo& info : additionalLayersInfo)
        info.isAllowToSpawn = true;
}
