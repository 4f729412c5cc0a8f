#pragma once

#include "level/backgrounds/BackgroundLayer.h"

namespace engine {
class Skeleton;
struct TrackEntry;
} // namespace engine

// A tile of clouds, which may be animated.
class TiledCloud : public engine::Component {
public:
    static void Describe(engine::Fields<TiledCloud>& fields);
    void Validate(engine::ContentCheck& check) const override;

    void Init();
    // 0 when nothing plays.
    float AnimationTime() const;
    void SetAnimationTime(float time);

private:
    engine::Ref<engine::Skeleton> animationSkeleton;
    std::string animationName;

    std::shared_ptr<engine::TrackEntry> track;
};

// A strip of TiledCloud tiles whose animations stay in step, so that they still meet at the edges.
class BackgroundCloudsLayer : public BackgroundLayer {
public:
    void Validate(engine::ContentCheck& check) const override;

    void UpdateLayer(engine::Vector2 characterOffset) override;
    void DeleteTile(bool deleteFromRight) override;

protected:
    void SetTilePosition(engine::Ref<engine::Transform> tile, bool isFromRightSide) override;

private:
    engine::Ref<TiledCloud> actualTile; // the one that the others follow
};
