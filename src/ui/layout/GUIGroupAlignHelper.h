#pragma once

#include "engine/data/Enum.h"
#include "engine/scene/Component.h"

class GUILayoutCell;

// Centres a run of pictures and labels in a cell, by sizing the spacer cell before them.
class GUIGroupAlignHelper : public engine::Component {
public:
    ENGINE_NESTED_ENUM(GUIGroupAlignType, Horizontal = 0, Vertical = 1);

    static void Describe(engine::Fields<GUIGroupAlignHelper>& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine AlignNextFrame();

    GUIGroupAlignType alignType = GUIGroupAlignType::Horizontal;
    engine::Ref<GUILayoutCell> contentCell;
    engine::Ref<engine::SceneObject> groupFirstRenderer;
    engine::Ref<engine::SceneObject> groupLastRenderer;
    engine::Ref<GUILayoutCell> groupAlignCell;
    float alignValueAdditionalSize = 0;
};
