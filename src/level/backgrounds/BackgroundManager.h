#pragma once

#include "core/singletons/SingletonComponent.h"
#include "level/backgrounds/BackgroundTypes.h"

class Background;

// Makes a landscape for each level build, and scrolls it.
class BackgroundManager : public SingletonComponent<BackgroundManager> {
public:
    static void Describe(engine::Fields<BackgroundManager>& fields);

    // It begins at the right edge of the screen, or where the ground laid so far ends. None without a template.
    engine::Ref<Background> CreateBackground(BackgroundType backgroundType,
                                             engine::Ref<engine::Transform> parentTransform, bool isNeedTile,
                                             bool isNeedDeletePrevious);
    // The offset is this frame's move of the camera.
    void UpdateBackgroundManager(float deltaTime, engine::Vector2 offset);
    void DestroyBackgrounds();

protected:
    void OnEnable() override;

private:
    void Background_OnBackgroundEnd(engine::Ref<Background> background);

    std::vector<engine::Ref<Background>> backgroundsTemplates;

    std::vector<engine::Ref<Background>> existingBackgrounds; // oldest first
    float totalYBackgroundOffset = 0;
};
