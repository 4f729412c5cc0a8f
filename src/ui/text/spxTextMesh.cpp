/*
 * Ties a label's data to its mesh, its bounds and its layout cell. Setters that go through
 * Reformat drop the formatted text, and the next build or measurement has the data format it anew;
 * the other setters leave it as it is.
 */
#include "ui/text/spxTextMesh.h"

#include "engine/assets/ContentCheck.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "ui/text/spxTextGeomGen.h"

#include <algorithm>

using namespace engine;

namespace {

// As "ui.menu.play" does, and "1.5" or "Wait..." do not.
bool LooksLikeKey(std::string_view text) {
    // Without a dot, find gives npos and the test ends there, so front() and back() are not
    // reached for an empty text.
    return text.find('.') < text.size() && text.front() >= 'a' && text.front() <= 'z' && text.back() != '.' &&
           text.find(' ') == std::string_view::npos;
}

TextAnchor ToTextAnchor(AnchorType anchor) {
    switch (anchor) {
    case AnchorType::Top: return TextAnchor::UpperCenter;
    case AnchorType::Bottom: return TextAnchor::LowerCenter;
    case AnchorType::Left: return TextAnchor::MiddleLeft;
    case AnchorType::Right: return TextAnchor::MiddleRight;
    case AnchorType::Center: break;
    }
    return TextAnchor::MiddleCenter;
}

} // namespace

void spxTextMesh::Describe(Fields<spxTextMesh>& fields) {
    fields.Inline(&spxTextMesh::data);
    fields.Base<spxBaseMesh>();
}

void spxTextMesh::Validate(ContentCheck& check) const {
    if (LooksLikeKey(data.text))
        check.RequireName("text", data.text);
}

void spxTextMesh::Awake() {
    spxBaseMesh::Awake();
    defaultFontData = FontInst();
}

void spxTextMesh::Build(Mesh& mesh) {
    mesh.vertices.reserve(4 * static_cast<std::size_t>(data.RequiredCharactersCount()));
    spxTextGeomGen::SetTextMeshGeom(mesh, data);
}

void spxTextMesh::SetSpacing(float spacing) {
    if (spacing != data.Spacing())
        Reformat(data.spacing, spacing);
}

Bounds spxTextMesh::CurrentMeshBounds() const {
    return spxTextGeomGen::GetEstimatedBounds(data, FormattedText().Characters());
}

// The string is measured as it stands, its colour commands taken out but with no translation,
// digit grouping or wrapping.
Bounds spxTextMesh::GetEstimatedMeshBoundsForString(std::string_view text) const {
    FormattedText(); // settles the scale that the label is drawn at
    return spxTextGeomGen::GetEstimatedBounds(data, spxColoredText(text).Characters());
}

std::array<Vector3, 4> spxTextMesh::LastLetterVertices() {
    const std::vector<Vector3>& vertices = GetMesh().vertices;
    std::array<Vector3, 4> corners;
    // Quads are four vertices each, so the last four are the last character's, even if that is a
    // space. Without quads the corners keep their defaults.
    if (!vertices.empty())
        std::copy(vertices.end() - corners.size(), vertices.end(), corners.begin());
    return corners;
}

void spxTextMesh::MakePixelPerfect() {
    const Ref<Camera> camera = Camera::ForLayer(Owner()->GetLayer());
    // Only the signs of the old scale stay, so that a mirrored label remains mirrored: (-2, 3, 1)
    // at zoom 2 becomes (-0.5, 0.5, 0.5).
    SetScale(Vector3(Sign(data.scale.x), Sign(data.scale.y), Sign(data.scale.z)) / (camera ? camera->zoom : 1));
}

void spxTextMesh::RepositionForCell(const LayoutCellInfo& info) {
    SetMaxTextLength(info.cellRect.width);
    SetMaxTextHeight(info.cellRect.height);
    SetAnchor(ToTextAnchor(info.anchor));
    GetTransform()->SetLocalPosition(info.Anchored(GetTransform()->LocalPosition()));
}
