#pragma once

#include "engine/render/Mesh.h"
#include "ui/text/spxTextMeshData.h"

// Measures text and lays it out as quads.
namespace spxTextGeomGen {

// The height is negative: lines go down.
engine::Vector2 GetMeshDimensionsForString(const spxTextMeshData& data, std::u32string_view text);
engine::Bounds GetEstimatedBounds(const spxTextMeshData& data, std::u32string_view text);
// A quad for each character but line feeds: upper left, upper right, lower left, lower right.
void SetTextMeshGeom(engine::Mesh& mesh, const spxTextMeshData& data);

} // namespace spxTextGeomGen
