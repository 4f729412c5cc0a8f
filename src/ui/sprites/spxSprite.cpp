/*
 * Builds the plain mesh of a picture, fits it to a layout cell by scale, and plays a short effect
 * on a copy. With no picture, nothing is built and the scale stays as it was.
 */
#include "ui/sprites/spxSprite.h"

#include "core/tweens/TransformTweens.h"
#include "core/tweens/TweenColor.h"
#include "engine/scene/SceneObject.h"
#include "engine/sprites/SpriteGeometry.h"

using namespace engine;

void spxSprite::Build(Mesh& mesh) {
    if (const SpriteDefinition* definition = CurrentSprite())
        AddPlainSprite(mesh, *definition, Scale().XY(), VertexColor());
}

void spxSprite::RepositionForCell(const LayoutCellInfo& info) {
    if (isLayoutSizeLocked)
        return AlignInCell(info);
    // The untrimmed area is used, so empty margins cut from the picture still count: a drawing 50
    // wide in a cell 100 wide gets a scale of 2.
    if (const SpriteDefinition* definition = CurrentSprite())
        SetScale({info.cellRect.width / definition->untrimmedArea.width,
                  info.cellRect.height / definition->untrimmedArea.height, 1});
    // Only x and y go back to the parent's origin; z is kept because it holds the depth.
    GetTransform()->SetLocalPosition({0, 0, GetTransform()->LocalPosition().z});
}

// The copy starts at the parent's origin, not where the sprite is, and the sprite itself is left
// unchanged. The alpha of the tint is ignored, as the fade runs from 1 to 0.
void spxSprite::PlaySpriteToFaceAnimation(Ref<spxSprite> sprite, Color tint) {
    constexpr float DURATION = 0.3f;
    const Ref<spxSprite> copy = Instantiate(sprite, sprite->GetTransform()->Parent());
    copy->GetTransform()->SetLocalPosition({0, 0, -5});
    copy->GetTransform()->SetLocalScale(Vector3::One());
    copy->SetColor(tint.WithAlpha(1));

    TweenScale::SetScale(copy->Owner(), Vector3::One() * 5, DURATION);
    // The copy's whole object goes when the fade ends, so the caller has nothing to clean up.
    TweenColor::SetColor(copy->Owner(), tint.WithAlpha(0), DURATION)->SetOnFinishedDelegate({copy, [copy](auto&&) {
                                                                                                 Destroy(copy->Owner());
                                                                                             }});
}
