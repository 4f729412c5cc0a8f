#pragma once

#include "engine/data/Enum.h"
#include "engine/scene/Component.h"

// Lays its children out in rows or columns, rightwards and downwards from its origin.
class Grid : public engine::Component {
public:
    ENGINE_NESTED_ENUM(Arrangement, Horizontal, Vertical);

    static void Describe(engine::Fields<Grid>& fields);

    engine::Event<> OnRepositionEnded;

    void Reposition();
    // These lay nothing out.
    void Add(engine::Ref<engine::Transform> child);
    void Remove(engine::Ref<engine::Transform> child);

    Arrangement arrangement = Arrangement::Horizontal;
    int maxPerLine = 0; // 0 for one line
    float cellWidth = 0;
    float cellHeight = 0;
    bool sorted = false;        // by name
    bool repositionNow = false; // asks for a layout in the next update

protected:
    void Start() override { Reposition(); }
    void Update() override;
};
