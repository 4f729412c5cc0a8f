#pragma once

#include "level/backgrounds/BackgroundLayer.h"

// Boards at even distances from the start, each labelled in feet.
class BackgroundBoardLayer : public BackgroundLayer {
public:
    static void Describe(engine::Fields<BackgroundBoardLayer>& fields);
    void Validate(engine::ContentCheck& check) const override;

    void InitLayer(bool isNeedTile) override;

protected:
    void SetTilePosition(engine::Ref<engine::Transform> tile, bool isFromRightSide) override;

private:
    // Board 0 is at the start, and the numbers grow to the left.
    int NumberOf(const engine::Transform& board) const;
    void CalculateTilePosition(int tileNumber, engine::Ref<engine::Transform> tile) const;

    float distanceBetweenBoards = 0;

    float startX = 0; // of the level, in the layer's own space
};
