/*
 * Stands boards to the left of the start at multiples of a spacing and labels them in feet, with
 * both figures rounded to hundreds. A board's number is not stored: SetTilePosition reads the
 * number of the tile at the relevant end back from its position and steps one up or down.
 * InitLayer sets the gap and the start before it calls the base class.
 */
#include "level/markers/BackgroundBoardLayer.h"

#include "core/Converter.h"
#include "core/text/LocalisationManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "ui/text/spxTextMesh.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int MULTIPLICITY = 100; // positions and labels are round numbers

int RoundToMultiple(float value) {
    return RoundToInt(value / MULTIPLICITY) * MULTIPLICITY;
}

} // namespace

void BackgroundBoardLayer::Describe(Fields<BackgroundBoardLayer>& fields) {
    fields.Base<BackgroundLayer>();
    fields.Add("distanceBetweenBoards", &BackgroundBoardLayer::distanceBetweenBoards);
}

void BackgroundBoardLayer::Validate(ContentCheck& check) const {
    check.Require(Converter::MetersToFoots(distanceBetweenBoards) >= MULTIPLICITY,
                  "boards this close would repeat their labels");
    check.Require(RelativeSpeed().x == 0, "boards that drift would not stand at their distance");
}

void BackgroundBoardLayer::InitLayer(bool isNeedTile) {
    // The base class takes the gap and not the spacing: boards 1000 apart on a layer 300 wide
    // leave 700.
    SetWidthBetweenTiles(distanceBetweenBoards - layerWidth);
    startX = GetTransform()->InverseTransformPoint({}).x;
    BackgroundLayer::InitLayer(isNeedTile);
}

int BackgroundBoardLayer::NumberOf(const Transform& board) const {
    // Rounding undoes the shift made by CalculateTilePosition while that stays under half a
    // spacing: at 330, board 2 stands at 700, and 700 / 330 = 2.12 gives 2.
    return RoundToInt((startX - board.LocalPosition().x) / distanceBetweenBoards);
}

void BackgroundBoardLayer::SetTilePosition(Ref<Transform> tile, bool isFromRightSide) {
    int number = 0;
    if (!backgroundTiles.empty())
        number = isFromRightSide ? NumberOf(*backgroundTiles.front()) - 1 : NumberOf(*backgroundTiles.back()) + 1;
    CalculateTilePosition(number, tile);
    // Boards at or behind the start are hidden but still positioned, since their neighbours are
    // numbered from them.
    tile->Owner()->SetActive(number > 0);

    if (const Ref<spxTextMesh> label = tile->GetComponentInChildren<spxTextMesh>()) {
        const int feet = RoundToMultiple(Converter::MetersToFoots(static_cast<float>(number) * distanceBetweenBoards));
        label->SetText(
            fmt::format("{} {}", feet, LocalisationManager::LocalizedStringOrSource("ui.board.distance.label")));
    }
}

void BackgroundBoardLayer::CalculateTilePosition(int tileNumber, Ref<Transform> tile) const {
    const auto distance = static_cast<float>(RoundToMultiple(static_cast<float>(tileNumber) * distanceBetweenBoards));
    tile->SetLocalPosition(defaultTileLocalPosition.WithX(startX - distance));
}
