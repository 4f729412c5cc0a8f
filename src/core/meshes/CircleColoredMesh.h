#pragma once

#include "ui/sprites/spxBaseSprite.h"

// A soft-edged disc in the colour of one spot of its sprite. The sprite's scale is its radius.
class CircleColoredMesh : public spxBaseSprite {
public:
    static void Describe(engine::Fields<CircleColoredMesh>& fields);

    int vertexCount = 10; // the centre included; a change shows from the next build

protected:
    void Build(engine::Mesh& mesh) override;
};
