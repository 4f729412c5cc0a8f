#pragma once

#include "ui/layout/GUILayoutCell.h"

namespace engine {
class Skeleton;
}
class GUILayouter;
class spxTextMesh;
struct LeaderboardInfo;

// A row of a board. Its size value, doubled on retina, is the distance to the next row.
class GUILeaderBoardCell : public GUILayoutCell {
public:
    static void Describe(engine::Fields<GUILeaderBoardCell>& fields);
};

// A row with a rank, a score and a prize.
class GUILeaderboardGameCenterBaseCell : public GUILeaderBoardCell {
public:
    static void Describe(engine::Fields<GUILeaderboardGameCenterBaseCell>& fields);

    // Counted from 0, and shown from 1.
    int Rank() const { return rank; }
    void SetRank(int value);
    float Reward() const { return reward; }
    virtual void SetReward(float value);
    float Score() const { return score; }
    virtual void SetScore(float value) { score = value; }
    virtual void Shutdown() {}

protected:
    GUILeaderboardGameCenterBaseCell() = default;

    engine::Ref<spxTextMesh> rankTextMesh;

private:
    engine::Ref<spxTextMesh> rewardTextMesh;
    std::vector<engine::Ref<engine::SceneObject>> medals; // for the first places, in their order

    int rank = 0;
    float score = 0;
    float reward = 0;
};

// One player's row: also a name, and the score as a distance.
class GUIPlayerGameCenterCell : public GUILeaderboardGameCenterBaseCell {
public:
    static constexpr const char* DEFAULT_USER_NAME = "User";
    static constexpr const char* DEFAULT_COUNTRY_CODE_NAME = "XX";

    static void Describe(engine::Fields<GUIPlayerGameCenterCell>& fields);

    void SetScore(float value) override;
    virtual void SetScore(const LeaderboardInfo& info);
    void SetName(const std::string& nickName);
    void MakeEmpty();
    // 0 is the size at rest.
    void ScaleComponents(float scaleCoefficient);

    // Where its effects go.
    engine::Ref<GUILayoutCell> ScaleCell() const { return scaleCell; }
    engine::Ref<GUILayouter> RootLayouter() const { return rootLayouter; }

private:
    engine::Ref<spxTextMesh> ownerTextMesh;
    engine::Ref<spxTextMesh> valueTextMesh;
    engine::Ref<GUILayoutCell> scaleCell;
    engine::Ref<GUILayouter> rootLayouter;
    std::vector<engine::Ref<engine::SceneObject>> scalingObjects;
    engine::Ref<engine::Skeleton> loadingAnimation;
};

// The row of the player at this device. It has a place for an arrow, but no board shows one.
class GUIUserGameCenterCell : public GUIPlayerGameCenterCell {
public:
    static void Describe(engine::Fields<GUIUserGameCenterCell>& fields);

    void CreateNewRecordArrow() {}
    void ShowArrow() {}
    void HideArrow() {}

private:
    engine::Ref<engine::Transform> arrowAnchor;
};
