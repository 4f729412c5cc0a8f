/*
 * Holds the looping animations of a strip of cloud tiles at one common time. One tile leads, and
 * UpdateLayer copies its track time to the whole list. SetTilePosition and DeleteTile choose the
 * leader again when the strip changes, because tiles come from a pool and go back to it.
 */
#include "level/backgrounds/BackgroundCloudsLayer.h"

#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"
#include "engine/skeleton/Skeleton.h"

using namespace engine;

void TiledCloud::Describe(Fields<TiledCloud>& fields) {
    fields.Add("animationSkeleton", &TiledCloud::animationSkeleton);
    fields.Add("animationName", &TiledCloud::animationName);
}

void TiledCloud::Validate(ContentCheck& check) const {
    if (!animationName.empty())
        RigCheck::RequireClip(check, animationSkeleton, animationName);
}

void TiledCloud::Init() {
    // Starts the clip afresh on track 0, looping. Without a name there is no track, so the time
    // reads as 0 and setting it has no effect.
    if (!animationName.empty())
        track = animationSkeleton->SetAnimation(0, animationName, true);
}

float TiledCloud::AnimationTime() const {
    return track ? track->time : 0;
}

void TiledCloud::SetAnimationTime(float time) {
    if (track)
        track->time = time;
}

void BackgroundCloudsLayer::Validate(ContentCheck& check) const {
    BackgroundLayer::Validate(check);
    check.Require(!backgroundTileTemplate || backgroundTileTemplate->GetComponent<TiledCloud>(),
                  "its tile needs a TiledCloud");
}

void BackgroundCloudsLayer::UpdateLayer(Vector2 characterOffset) {
    BackgroundLayer::UpdateLayer(characterOffset);
    for (const Ref<Transform>& tile : backgroundTiles)
        tile->GetComponent<TiledCloud>()->SetAnimationTime(actualTile->AnimationTime());
}

void BackgroundCloudsLayer::DeleteTile(bool deleteFromRight) {
    BackgroundLayer::DeleteTile(deleteFromRight);
    // After either end: the tile that went may have been the actual one, and stands still in its pool.
    if (!backgroundTiles.empty())
        actualTile = backgroundTiles.front()->GetComponent<TiledCloud>();
}

void BackgroundCloudsLayer::SetTilePosition(Ref<Transform> tile, bool isFromRightSide) {
    BackgroundLayer::SetTilePosition(tile, isFromRightSide);
    const Ref<TiledCloud> cloud = tile->GetComponent<TiledCloud>();
    // A tile added at the left, or the very first, takes the lead: its own time stands, and the
    // rest adopt it at the next UpdateLayer. One added at the right takes over the leader's time.
    if (!isFromRightSide || !actualTile)
        actualTile = cloud;
    cloud->Init();
    // Has to follow Init, which puts a new track in place and would lose a time set earlier.
    cloud->SetAnimationTime(actualTile->AnimationTime());
}
