#pragma once

#include "level/backgrounds/FxBackgroundLayer.h"

class spxSprite;

// The ground strip, and the marks that the penguin leaves on it: a dent where it bounces, a furrow where it slides.
class GroundLayer : public FxBackgroundLayer {
public:
    ENGINE_NESTED_ENUM(GroundTailType, None = 0, Snow = 1, Blood = 2);

    struct GroundTailTypeInfo {
        static void Describe(engine::Fields<GroundTailTypeInfo>& fields);

        GroundTailType skinType = GroundTailType::None;
        std::string skinName; // a sprite of the piece's own atlas
    };

    // One piece of a furrow.
    struct GroundTailInfo {
        static void Describe(engine::Fields<GroundTailInfo>& fields);

        engine::Ref<engine::SceneObject> pieceTemplate; // "template" in content
        std::vector<GroundTailTypeInfo> tailTypesInfos;
    };

    static void Describe(engine::Fields<GroundLayer>& fields);

    void InitLayer(bool isNeedTile) override;
    void UpdateLayer(engine::Vector2 characterOffset) override;

    void SpawnHitDecalsAndDirt(float xPosition);
    void StartDrawing(engine::Vector3 drawingPosition);
    // Does nothing while the ground itself is asking for the furrow.
    void StopDrawing();

protected:
    void OnEnable() override;

private:
    using Pieces = std::vector<engine::Ref<engine::SceneObject>>;

    void GroundObstacle_OnStartDrawingDecauls(bool isStartDrawing, float startPosition);
    void InitPools() const;
    engine::Ref<engine::SceneObject> InitTailObject(const std::vector<GroundTailInfo>& groundTails, Pieces& tailsList,
                                                    engine::Vector3 characterPosition);
    void ApplySkin(const GroundTailInfo& tail, engine::SceneObject& piece) const;
    void ExtendFurrow(float length);
    void CheckTailsOutOfCamera();

    std::vector<GroundTailInfo> initialTailsList;
    std::vector<GroundTailInfo> middleTailsList;
    std::vector<GroundTailInfo> finalTailsList;
    float decalsOffsetY = -8;
    Pieces singleDecalTemplates;
    float minPenguinVelocityForSingleDecalDecalsVerticalOffset = 0; // the height of a dent

    Pieces initialSpriteObjectsList;
    Pieces middleSpriteObjectsList;
    Pieces finalSpriteObjectsList;
    engine::Ref<spxSprite> middleCollisionSprite; // the piece being stretched
    bool isCollising = false;
    bool isForcedDrawing = false;
    bool isPenguinFlipped = false; // it was moving to the right when the furrow began
    GroundTailType currentTailsType = GroundTailType::Snow;
    float neededWidth = 0;
};
