#pragma once

#include "core/scheduling/Timer.h"
#include "ui/scroll/spxUIScrollView.h"

namespace engine {
class BoxCollider;
class Skeleton;
} // namespace engine
class GUIPlayerGameCenterCell;
class GUIUserGameCenterCell;

// A list of rows in rank order, which belong to whoever handed them over. A row changes its place in three phases:
// it lifts out and the gap closes, it travels while the ranks count, and it drops into a new gap.
class LeaderboardScrollView : public spxUIScrollView {
public:
    using Cell = engine::Ref<GUIPlayerGameCenterCell>;
    enum class ScrollState { None = 0, ForceScroll = 1, FreeScroll = 2, Replace = 3 };

    static void Describe(engine::Fields<LeaderboardScrollView>& fields);

    static inline engine::Event<> OnScrollFinish;
    engine::Event<int> OnContentIndexChange;
    engine::Event<> OnRecordPositionChange;

    void SetTournamentBoard(const std::vector<Cell>& list);
    std::vector<Cell>& CellsList() { return cellsList; }

    // With no offset the row comes to the middle of the window. The velocity is that of the travelling row.
    void ScrollTo(Cell finishCell, float offset, float velocity, bool immediately,
                  std::optional<engine::Curve> easing = {}, engine::Action<> finishCallback = {});
    void Replace(int indexFrom, int indexTo, float velocity, engine::Action<> onReplaceFinishCallback);
    // Leaves the rows where they are, and calls nobody back.
    void CancelAnimations();
    ScrollState State() const { return scrollState; }

    // The tournament's popup fills the board itself.
    void CreateLeaderboard(float /*prevScore*/, float /*newScore*/) {}
    void ChangeCollider(engine::Ref<spxUIItem> button);
    void EnableRenederers(bool isEnabled);
    static void CreateScrollFinishEvent() { OnScrollFinish.Raise(); }

    const Timer& ScrollTimer() const { return scrollTimer; }
    float CellsInterval() const { return cellsInterval; }
    void SetCellsInterval(float value) { cellsInterval = std::max(value, 0.0f); }
    float CellOffset() const { return cellOffset; }
    void SetCellOffset(float value) { cellOffset = std::max(value, 0.0f); }
    engine::Ref<engine::Transform> SnapTransform() const { return snapTransform; }
    int SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int value);
    int CountCells() const { return countCells; }
    void SetCountCells(int value);
    float TouchYCenter() const;
    float TouchHeight() const;
    static float RetinaMultiplier();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    float SwipeThreshold() const override { return swipeThresholdDistance; }
    void FireOnContentPositionChangedEvent() override;

private:
    struct CellShiftDesc {
        engine::Vector3 startPosition;
        engine::Vector3 finishPosition;
        engine::Ref<engine::Transform> cellTransform;
    };

    void ResetContent();
    void ScrollTimer_OnFinished(Timer&);

    // Readies every row but the travelling one to move: those before the index by `rise`, the rest the other way.
    void PlanShifts(int firstBelow, float rise);
    void ApplyShifts(float progress, float growth);
    // Half the travelling row, against its direction.
    float TravelOffset() const;
    void Travel(float progress);
    void CountRanks(int newRank);
    void GivePlace(Cell cell, int rank);
    void DropIn(engine::Action<> onFinished);

    engine::Ref<engine::Transform> snapTransform;
    engine::Ref<engine::Transform> absCenterTransform; // half a row above the middle of the window
    engine::Ref<engine::Transform> centerTransform;    // beside the content, to measure that in its space
    float swipeThresholdDistance = 0;
    float cellsInterval = 0;
    float cellOffset = 0;
    float activeCellScale = 1;
    float inactiveCellScale = 1;
    engine::Curve curve;
    engine::Curve getAnimationCurve;
    float getDuration = 0.5f; // seconds
    float getScale = 0.1f;
    engine::Curve putAnimationCurve;
    float putDuration = 0.5f;
    engine::Curve velocityCurve; // over the share of the board that is travelled
    engine::Ref<engine::Skeleton> loadingAnimation;
    engine::Ref<engine::BoxCollider> touchCollider;
    engine::Ref<GUIUserGameCenterCell> userCell;

    std::vector<Cell> cellsList;
    std::vector<CellShiftDesc> shiftCells;
    std::vector<float> rewardsByRank; // a prize stays with its place while the rows change theirs
    Cell fromCell;
    Cell toCell;
    int indexFromScroll = 0;
    int indexToScroll = 0;
    Timer scrollTimer{1};
    Timer moveOutOffsetTimer;
    Timer moveInOffsetTimer;
    std::optional<engine::Curve> scrollCurve;
    float startScrollPosition = 0;
    float finishScrollPosition = 0;
    float startReplacePosition = 0;
    float finishReplacePosition = 0;
    engine::Action<> onFinishCallback;
    ScrollState scrollState = ScrollState::None;
    float contentOffsetValue = 0;
    int selectedIndex = -1;
    float signDirection = -1;
    int countCells = 0;
};
