/*
 * Marks the ground where the penguin touches it: a single dent for a hit, and for a slide a furrow
 * made of a start, a stretched middle and an end. Events from the ground obstacle begin and end
 * the furrow, and while it is being drawn UpdateLayer lengthens it by the penguin's travel and
 * drops pieces that have left the view. InitLayer asks for the pools first, since StartDrawing
 * takes its pieces from them. Dents and furrow pieces are also entered in the level's
 * GroundCollisions list.
 */
#include "level/markers/GroundLayer.h"

#include "core/CustomDebug.h"
#include "core/audio/AudioKeys.h"
#include "core/audio/SoundManager.h"
#include "core/pools/ObjectPool.h"
#include "core/pools/ObjectPoolHelper.h"
#include "core/pools/PoolManager.h"
#include "core/utility/ArrayExtention.h"
#include "engine/scene/SceneObject.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/LevelManager.h"
#include "level/backgrounds/Background.h"
#include "obstacles/terrain/GroundObstacle.h"
#include "ui/sprites/spxSprite.h"

#include <cmath>

using namespace engine;

namespace {

void MoveAlongX(Ref<Transform> transform, float distance) {
    transform->SetPosition(transform->Position() + Vector3(distance, 0, 0));
}

// Returns the pieces that lie outside the span. A piece may reach this far to the left of its position.
void CheckListTailsOutOfCamera(std::vector<Ref<SceneObject>>& pieces, Background::Span span, float length) {
    std::erase_if(pieces, [&](const Ref<SceneObject>& piece) {
        const float x = piece->GetTransform()->Position().x;
        // With the right edge at 1000, a piece at 1100 that reaches 300 to the left begins at 800
        // and stays.
        const bool isOutside = x - length > span.right || x < span.left;
        // Returning the piece from inside the test works because erase_if applies it exactly once
        // to each element.
        if (isOutside)
            ObjectPoolHelper::ReturnToPool(piece);
        return isOutside;
    });
}

} // namespace

void GroundLayer::GroundTailTypeInfo::Describe(Fields<GroundTailTypeInfo>& fields) {
    fields.Add("skinType", &GroundTailTypeInfo::skinType);
    fields.Add("skinName", &GroundTailTypeInfo::skinName);
}

void GroundLayer::GroundTailInfo::Describe(Fields<GroundTailInfo>& fields) {
    fields.Add("template", &GroundTailInfo::pieceTemplate).Required();
    fields.Add("tailTypesInfos", &GroundTailInfo::tailTypesInfos).Required();
}

void GroundLayer::Describe(Fields<GroundLayer>& fields) {
    fields.Base<FxBackgroundLayer>();
    fields.Add("initialTailsList", &GroundLayer::initialTailsList).Required();
    fields.Add("middleTailsList", &GroundLayer::middleTailsList).Required();
    fields.Add("finalTailsList", &GroundLayer::finalTailsList).Required();
    fields.Add("decalsOffsetY", &GroundLayer::decalsOffsetY);
    fields.Add("singleDecalTemplates", &GroundLayer::singleDecalTemplates);
    fields.Add("minPenguinVelocityForSingleDecalDecalsVerticalOffset",
               &GroundLayer::minPenguinVelocityForSingleDecalDecalsVerticalOffset);
}

void GroundLayer::OnEnable() {
    Listen(GroundObstacle::OnNeedGroundDirt, &GroundLayer::SpawnHitDecalsAndDirt);
    Listen(GroundObstacle::OnStartDrawingDecauls, &GroundLayer::GroundObstacle_OnStartDrawingDecauls);
}

void GroundLayer::InitLayer(bool isNeedTile) {
    FxBackgroundLayer::InitLayer(isNeedTile);
    InitPools();
}

// InitTailObject only looks pools up and gives up when there is none, so the pool of each piece
// template is requested here beforehand.
void GroundLayer::InitPools() const {
    for (const auto* tails : {&initialTailsList, &middleTailsList, &finalTailsList})
        for (const GroundTailInfo& tail : *tails)
            PoolManager::Instance()->PoolForObject(tail.pieceTemplate);
}

// The sound plays even when no dent templates are set. Dents are instantiated and not pooled,
// unlike the furrow pieces.
void GroundLayer::SpawnHitDecalsAndDirt(float xPosition) {
    SoundManager::Instance()->PlaySound(AudioKeys::GROUND_COLLISION);
    if (singleDecalTemplates.empty())
        return;
    const Ref<LevelManager> level = LevelManager::Instance();
    const Ref<SceneObject> dent = Instantiate(ArrayExtention::RandomObject(singleDecalTemplates, CosmeticRandom()),
                                              level->GroundCollisionsParent());
    dent->GetTransform()->SetPosition({xPosition, minPenguinVelocityForSingleDecalDecalsVerticalOffset, 0});
    level->GroundCollisions().push_back(dent);
}

void GroundLayer::GroundObstacle_OnStartDrawingDecauls(bool isStartDrawing, float startPosition) {
    // Must be set before the calls below: StopDrawing does nothing while this flag is true, so it
    // has to be cleared first for the furrow to end.
    isForcedDrawing = isStartDrawing;
    if (isStartDrawing)
        StartDrawing({startPosition, 0, 0});
    else
        StopDrawing();
}

void GroundLayer::StartDrawing(Vector3 drawingPosition) {
    // A start during a furrow is ignored, so the running furrow keeps its origin and direction.
    if (std::exchange(isCollising, true))
        return;
    // Read before the pieces are made, because InitTailObject mirrors them by it. It then holds
    // for the whole furrow, even if the penguin turns.
    isPenguinFlipped = LevelManager::Instance()->CurrentFlyingCharacter()->FlyingVelocity().x > 0;
    const Vector3 position = drawingPosition.WithY(decalsOffsetY);
    InitTailObject(initialTailsList, initialSpriteObjectsList, position);
    const Ref<SceneObject> middle = InitTailObject(middleTailsList, middleSpriteObjectsList, position);
    InitTailObject(finalTailsList, finalSpriteObjectsList, position);

    neededWidth = 0;
    middleCollisionSprite = middle ? middle->GetComponent<spxSprite>() : nullptr;
    // A pooled piece can come back with the stretch of its last furrow, and the new one must begin
    // from the natural width.
    if (middleCollisionSprite)
        middleCollisionSprite->SetScale(Vector3::One());
    else if (middle)
        CustomDebug::LogWarning("Can't find spxSprite for " + middle->Name());
}

// Only the flag is cleared. The pieces stay in their lists, and UpdateLayer neither moves nor
// drops them until another furrow begins.
void GroundLayer::StopDrawing() {
    if (!isForcedDrawing)
        isCollising = false;
}

// Each failure is logged and gives null, and StartDrawing carries on with the pieces it did get.
// Without a middle piece nothing is stretched.
Ref<SceneObject> GroundLayer::InitTailObject(const std::vector<GroundTailInfo>& groundTails, Pieces& tailsList,
                                             Vector3 characterPosition) {
    const auto fail = [](std::string_view message) {
        CustomDebug::Log(message);
        return Ref<SceneObject>();
    };
    if (groundTails.empty())
        return fail("Empty list of tail");
    const GroundTailInfo tail = ArrayExtention::RandomObject(groundTails, CosmeticRandom());
    const Ref<ObjectPool> pool = PoolManager::Instance()->FindPool(tail.pieceTemplate);
    if (!pool)
        return fail("Can't find pool");
    const Ref<SceneObject> piece = pool->Pop();
    if (!piece)
        return fail("Empty Pool of " + pool->Name());

    const Ref<LevelManager> level = LevelManager::Instance();
    const Ref<Transform> transform = piece->GetTransform();
    transform->SetParent(level->GroundCollisionsParent());
    transform->SetPosition(characterPosition);
    transform->SetLocalScale({isPenguinFlipped ? -1.0f : 1.0f, 1, 1});
    level->GroundCollisions().push_back(piece);
    ApplySkin(tail, *piece);
    // Appending keeps the newest piece last, which is how ExtendFurrow finds the end piece of the
    // current furrow.
    return tailsList.emplace_back(piece);
}

// A missing sprite or skin is only logged, and the piece is used with the look it already has.
void GroundLayer::ApplySkin(const GroundTailInfo& tail, SceneObject& piece) const {
    const Ref<spxBaseSprite> sprite = piece.GetComponent<spxBaseSprite>();
    if (!sprite)
        return CustomDebug::Log("Cant find sprite");
    const auto* skin = ArrayExtention::FindBy(tail.tailTypesInfos, &GroundTailTypeInfo::skinType, currentTailsType);
    if (!skin)
        return CustomDebug::Log("Cant find skin with type" + EnumName(currentTailsType));
    sprite->SetSprite(skin->skinName);
}

void GroundLayer::UpdateLayer(Vector2 characterOffset) {
    FxBackgroundLayer::UpdateLayer(characterOffset);
    // The test for an empty list also protects ExtendFurrow, which takes the last end piece
    // without checking.
    if (!isCollising || finalSpriteObjectsList.empty())
        return;

    const float forward = isPenguinFlipped ? 1 : -1;
    float travelled = LevelManager::Instance()->CurrentFlyingCharacter()->OffsetPerFrame();
    if (middleCollisionSprite) {
        travelled = std::abs(travelled);
        ExtendFurrow(travelled * forward);
    }
    // Carries the marks along with the layer's own drift. At a relative speed of 0 they stay put;
    // at 0.2, a travel of 10 to the left shifts each by -2.
    for (const Pieces* pieces : {&middleSpriteObjectsList, &initialSpriteObjectsList, &finalSpriteObjectsList})
        for (const Ref<SceneObject>& piece : *pieces)
            MoveAlongX(piece->GetTransform(), travelled * forward * RelativeSpeed().x);
    CheckTailsOutOfCamera();
}

// The middle piece is stretched about its centre, so it moves half as far as the end does.
void GroundLayer::ExtendFurrow(float length) {
    if (length == 0)
        return;
    neededWidth += std::abs(length);
    const float width = middleCollisionSprite->GetBounds().size.x;
    // The new scale follows from the measured width, so the sprite's natural size need not be
    // known: at scale 2 and 100 wide, a needed width of 150 gives scale 3. A width of zero is
    // skipped, as it would divide by zero.
    if (width > 0)
        middleCollisionSprite->SetScale({middleCollisionSprite->Scale().x * neededWidth / width, 1, 1});
    MoveAlongX(middleCollisionSprite->GetTransform(), length / 2);
    MoveAlongX(finalSpriteObjectsList.back()->GetTransform(), length);
}

void GroundLayer::CheckTailsOutOfCamera() {
    const Background::Span span = Background::CoveredSpan();
    CheckListTailsOutOfCamera(initialSpriteObjectsList, span, 0);
    CheckListTailsOutOfCamera(finalSpriteObjectsList, span, 0);
    if (middleCollisionSprite)
        CheckListTailsOutOfCamera(middleSpriteObjectsList, span, middleCollisionSprite->GetBounds().size.x);
}
