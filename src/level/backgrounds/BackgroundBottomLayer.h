#pragma once

#include "level/LevelState.h"
#include "level/backgrounds/BackgroundLayer.h"

// A strip that follows the camera down whenever that stands lower than its anchor.
class BackgroundBottomLayer : public BackgroundLayer {
public:
    static void Describe(engine::Fields<BackgroundBottomLayer>& fields);

protected:
    void OnEnable() override;
    engine::Ref<engine::Transform> GetTileTemplate() override;

private:
    // Zero or negative.
    float BottomCameraOffset() const;
    void LevelManager_OnLevelStateChanged(LevelState previous, LevelState current);

    engine::Ref<engine::Transform> bottomAnchor;
};
