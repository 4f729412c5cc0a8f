#pragma once

#include "ui/layout/ILayoutCellHandler.h"
#include "ui/sprites/spxBaseSprite.h"

// An invisible card that hides whatever is drawn after it and lies behind it. With a collider it also takes the
// touches meant for those things.
class spxUIMask : public spxBaseMesh, public ILayoutCellHandler {
public:
    static void Describe(engine::Fields<spxUIMask>& fields);

    engine::Vector2 Size() const { return size; }
    void SetSize(engine::Vector2 newSize);
    void RepositionForCell(const LayoutCellInfo& info) override { SetSize(info.cellRect.Size()); }

protected:
    void Awake() override;
    void Build(engine::Mesh& mesh) override;
    engine::Ref<engine::Material> WantedMaterial() override;

private:
    engine::Rect Area() const;
    void UpdateCollider();

    engine::Vector2 size = engine::Vector2::One();
    spxBaseSprite::Anchor anchor = spxBaseSprite::Anchor::MiddleCenter;
    float depth = 1; // how far in front of its object it lies
    bool createBoxCollider = true;
};
