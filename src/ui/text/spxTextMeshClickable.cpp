/*
 * Makes chosen words of a label into links: colours them in the text, finds their quads in the
 * mesh, and sets a collider and an underline there. In a layout cell the colours go in first, then
 * the box and anchor, and Rebuild comes last, because it reads positions from the mesh that the
 * earlier steps change. Colliders and underlines both take their place from the bounds stored in
 * each link.
 */
#include "ui/text/spxTextMeshClickable.h"

#include "core/text/LocalisationManager.h"
#include "engine/base/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

using namespace engine;

void spxTextMeshClickable::ClickableLink::Describe(Fields<ClickableLink>& fields) {
    fields.Add("clickableText", &ClickableLink::clickableText);
    fields.Add("boxCollider", &ClickableLink::boxCollider);
}

void spxTextMeshClickable::Describe(Fields<spxTextMeshClickable>& fields) {
    fields.Base<spxTextMesh>();
    fields.Add("clickableColor", &spxTextMeshClickable::clickableColor);
    fields.Add("clickables", &spxTextMeshClickable::clickables);
    fields.Add("lineThickness", &spxTextMeshClickable::lineThickness);
    fields.Add("lineUpOffset", &spxTextMeshClickable::lineUpOffset);
    fields.Add("colliderExtends", &spxTextMeshClickable::colliderExtends);
}

std::string spxTextMeshClickable::GetColorTag(Color color) {
    const Color32 bytes = Color32::From(color);
    // Two digits a channel, zeros kept, make the fixed length that ^C takes: opaque red is
    // ^CFF0000FF.
    return fmt::format("^C{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

void spxTextMeshClickable::RepositionForCell(const LayoutCellInfo& info) {
    SetColors();
    spxTextMesh::RepositionForCell(info);
    Rebuild();
}

void spxTextMeshClickable::SetColors() {
    // SetText below puts the coloured words in place of the source, so the source is kept for
    // later calls; colouring the coloured text would nest the tags.
    if (originalText.empty())
        originalText = Text();
    std::string text = LocalisationManager::LocalizedStringOrSource(originalText);
    for (const ClickableLink& link : clickables) {
        const std::string& words = link.clickableText;
        const std::string colored = GetColorTag(clickableColor) + words + GetColorTag(GetColor());
        // Goes on behind the inserted tags, or it would find the same words again without end.
        // Each tag is 10 long, so a word of five letters moves it by 25.
        for (std::size_t at = 0; !words.empty() && (at = text.find(words, at)) < text.size(); at += colored.size())
            text.replace(at, words.size(), colored);
    }
    SetText(text);
}

std::u32string spxTextMeshClickable::GetFormattedText() const {
    std::u32string text = FormattedText().Characters();
    std::erase(text, '\n');
    return text;
}

void spxTextMeshClickable::Rebuild() {
    const std::u32string text = GetFormattedText();
    for (ClickableLink& link : clickables) {
        if (IsValidSettings(link)) {
            link.bounds = GetBounds(link, text);
            PlaceBoxCollider(link);
        }
    }
    PlaceUnderlining();
}

Bounds spxTextMeshClickable::GetBounds(const ClickableLink& link, std::u32string_view formattedText) {
    const std::u32string words = DecodeUtf8(link.clickableText);
    const std::size_t first = formattedText.find(words);
    const std::vector<Vector3>& vertices = GetMesh().vertices;
    // Counts quads, as the mesh may have been cut short at its vertex limit. Words of 5 characters
    // from character 3 need 32 vertices; the corners read below are then 12, 14 and 29.
    if (first == std::u32string::npos || 4 * (first + words.size()) > vertices.size())
        return {};
    const Vector3 upperLeft = vertices[4 * first];
    const Vector3 lowerLeft = vertices[4 * first + 2];
    const float right = vertices[4 * (first + words.size() - 1) + 1].x;
    return {Vector2(upperLeft.x + right, upperLeft.y + lowerLeft.y) / 2,
            Vector2(right - upperLeft.x, Data().ActualLineHeight())};
}

void spxTextMeshClickable::PlaceBoxCollider(const ClickableLink& link) {
    link.boxCollider->size = {link.bounds.size.XY() + colliderExtends, 100};
    // The collider may sit on another object, so the point goes through world space into the
    // collider's own.
    link.boxCollider->center =
        link.boxCollider->GetTransform()->InverseTransformPoint(GetTransform()->TransformPoint(link.bounds.center));
}

void spxTextMeshClickable::PlaceUnderlining() {
    static Ref<Material> plain;
    if (!plain)
        plain = Resources::Create<Material>();
    if (!underlining) {
        underlining = SceneObject::Create("Underlining", GetTransform())->AddComponent<MeshRenderer>();
        underlining->mesh = std::make_shared<Mesh>();
        underlining->material = plain;
    }
    underlining->sortingLayer = CachedRenderer()->sortingLayer;
    underlining->sortingOrder = SortingOrder();

    Mesh& mesh = *underlining->mesh;
    mesh.Clear();
    for (const ClickableLink& link : clickables) {
        const Vector3 corner = link.bounds.Min();
        // The line's middle is lineUpOffset above the link's lower edge: by default it reaches
        // from 3 to 13 above. Empty bounds give it no width.
        mesh.AddQuad({corner.x, corner.y + lineUpOffset - lineThickness, link.bounds.size.x, 2 * lineThickness}, {},
                     Color32::From(clickableColor));
    }
    mesh.RecalculateBounds();
}
