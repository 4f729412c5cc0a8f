#pragma once

#include "ui/text/spxTextMesh.h"

namespace engine {
class BoxCollider;
}

// A label in which some words are links: coloured, underlined, and each under the collider of a button.
class spxTextMeshClickable : public spxTextMesh {
public:
    struct ClickableLink {
        std::string clickableText;
        engine::Ref<engine::BoxCollider> boxCollider;
        engine::Bounds bounds; // in the label's space; empty when the words are not found

        static void Describe(engine::Fields<ClickableLink>& fields);
    };

    static void Describe(engine::Fields<spxTextMeshClickable>& fields);
    static std::string GetColorTag(engine::Color color);

    void RepositionForCell(const LayoutCellInfo& info) override;
    void SetColors();
    // Places the colliders and the underlines.
    void Rebuild();

    // Without line feeds, so that a character's index is its quad's.
    std::u32string GetFormattedText() const;
    static bool IsValidSettings(const ClickableLink& link) { return link.boxCollider && !link.clickableText.empty(); }

private:
    engine::Bounds GetBounds(const ClickableLink& link, std::u32string_view formattedText);
    void PlaceBoxCollider(const ClickableLink& link);
    void PlaceUnderlining();

    engine::Color clickableColor;
    std::vector<ClickableLink> clickables;
    float lineThickness = 5; // half of it
    float lineUpOffset = 8;
    engine::Vector2 colliderExtends;

    std::string originalText;
    engine::Ref<engine::MeshRenderer> underlining;
};
