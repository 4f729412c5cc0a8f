/*
 * Carries one row of a ranked list to another place while the ranks and rewards of the rows it
 * passes are counted over. Replace plans the journey and starts a chain in which the end of one
 * timer starts the next: moveOutOffsetTimer, then scrollTimer, then moveInOffsetTimer, all driven
 * by Update. cellsList keeps its old order until the last of them ends, since the index arithmetic
 * in between counts on it. The rows therefore have to be in the list before Replace is called.
 */
#include "screens/popups/tournament/LeaderboardScrollView.h"

#include "core/audio/AudioKeys.h"
#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/utility/CommonUtility.h"
#include "engine/physics/BoxCollider.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/time/Time.h"
#include "screens/popups/tournament/GUIPlayerGameCenterCell.h"
#include "ui/input/spxUIItem.h"
#include "ui/sizing/spxSystem.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float MIN_SCROLL_VELOCITY = 0.1f;
constexpr float MIN_SCROLL_SECONDS = 0.5f;
constexpr int STILL_ROWS = 4; // a journey among the last rows needs no scrolling

} // namespace

void LeaderboardScrollView::Describe(Fields<LeaderboardScrollView>& fields) {
    using Self = LeaderboardScrollView;
    fields.Base<spxUIScrollView>();
    fields.Add("snapTransform", &Self::snapTransform);
    fields.Add("absCenterTransform", &Self::absCenterTransform).Required();
    fields.Add("centerTransform", &Self::centerTransform).Required();
    fields.Add("swipeThresholdDistance", &Self::swipeThresholdDistance);
    fields.Add("cellsInterval", &Self::cellsInterval);
    fields.Add("cellOffset", &Self::cellOffset);
    fields.Add("activeCellScale", &Self::activeCellScale);
    fields.Add("inactiveCellScale", &Self::inactiveCellScale);
    fields.Add("curve", &Self::curve);
    fields.Add("getAnimationCurve", &Self::getAnimationCurve);
    fields.Add("getDuration", &Self::getDuration);
    fields.Add("getScale", &Self::getScale);
    fields.Add("putAnimationCurve", &Self::putAnimationCurve);
    fields.Add("putDuration", &Self::putDuration);
    fields.Add("velocityCurve", &Self::velocityCurve);
    fields.Add("loadingAnimation", &Self::loadingAnimation);
    fields.Add("touchCollider", &Self::touchCollider).Required();
    fields.Add("userCell", &Self::userCell);
}

float LeaderboardScrollView::RetinaMultiplier() {
    return spxSystem::RetinaFactor();
}

void LeaderboardScrollView::Awake() {
    // The scaling has to come before ResetContent, which lays out the children with both values.
    cellOffset *= RetinaMultiplier();
    cellsInterval *= RetinaMultiplier();
    ResetContent();

    Listen(scrollTimer.OnFinished, &LeaderboardScrollView::ScrollTimer_OnFinished);
    moveOutOffsetTimer.SetMaxTime(getDuration);
    moveOutOffsetTimer.OnUpdate = [this](Timer& timer, float) {
        const float lifted = getAnimationCurve.Evaluate(timer.CurrentT());
        ApplyShifts(lifted, lifted);
    };
    moveInOffsetTimer.SetMaxTime(putDuration);
    // The shifts follow the curve forwards while the growth reads it backwards: at a quarter of
    // the time, the rows use its value at 0.25 and the scale that at 0.75.
    moveInOffsetTimer.OnUpdate = [this](Timer& timer, float) {
        ApplyShifts(putAnimationCurve.Evaluate(timer.CurrentT()), putAnimationCurve.Evaluate(1 - timer.CurrentT()));
    };
    if (loadingAnimation)
        loadingAnimation->Owner()->SetActive(true);
}

void LeaderboardScrollView::ResetContent() {
    if (scrollDirection != ScrollDirection::ByZ)
        signDirection = scrollDirection == ScrollDirection::Horizontal ? 1 : -1;
    if (isInverse)
        signDirection = -signDirection;

    const Vector3 direction = Vector3(Axis() == 0, Axis() == 1, Axis() == 2) * signDirection;
    int count = 0;
    for (const Ref<Transform>& child : contentContainer->Children()) {
        // The extra offset sets the first child apart: with an interval of 100 and an offset of
        // 20, the children lie 0, 120 and 220 from the start.
        child->SetLocalPosition(direction * (static_cast<float>(count) * cellsInterval + (count > 0 ? cellOffset : 0)));
        child->SetLocalScale(Vector3::One() * (count++ == 0 ? activeCellScale : inactiveCellScale));
    }
    for (const Ref<Transform>& transform : {contentContainer, snapTransform})
        if (transform)
            transform->SetLocalPosition({0, 0, transform->LocalPosition().z});
    // Five children give 4 here, and an empty container gives -1, which SetCountCells raises to 0.
    SetCountCells(count - 1);
    selectedIndex = 0;
}

void LeaderboardScrollView::OnDestroy() {
    for (const Cell& cell : cellsList)
        if (cell)
            cell->Shutdown();
}

void LeaderboardScrollView::Update() {
    scrollTimer.Update(Time::DeltaTime());
    // Clamping keeps an easing curve that overshoots from producing a rank beyond the ends of the
    // journey.
    if (scrollTimer.IsStarted() && scrollState == ScrollState::Replace)
        Travel(Clamp01(scrollCurve ? scrollCurve->Evaluate(scrollTimer.CurrentT()) : scrollTimer.CurrentT()));
    moveInOffsetTimer.Update(Time::DeltaTime());
    moveOutOffsetTimer.Update(Time::DeltaTime());
}

void LeaderboardScrollView::SetTournamentBoard(const std::vector<Cell>& list) {
    // The rows are appended, so a second call lengthens the board instead of replacing it.
    cellsList.insert(cellsList.end(), list.begin(), list.end());
}

void LeaderboardScrollView::ScrollTo(Cell finishCell, float offset, float velocity, bool immediately,
                                     std::optional<Curve> easing, Action<> finishCallback) {
    centerTransform->SetPosition(absCenterTransform->Position());
    startScrollPosition = ContentOffsetValue();
    finishScrollPosition =
        RetinaMultiplier() * (offset - finishCell->SizeValue() / 2) +
        Along(centerTransform->LocalPosition() - finishCell->GetTransform()->LocalPosition(), Axis());
    if (immediately) {
        SetContentOffsetValue(Clamp(finishScrollPosition, 0.0f, contentLength));
        return finishCallback();
    }
    scrollCurve = std::move(easing);
    onFinishCallback = std::move(finishCallback);
    // The time follows from the row's path as Replace planned it, not from the scroll distance:
    // 900 units at a velocity of 300 take 3 seconds, while 60 units would take 0.2 and are held to
    // 0.5. The lower bound on the velocity rules out a division by zero.
    const float distance = std::abs(finishReplacePosition - startReplacePosition);
    scrollTimer.SetMaxTime(std::max(distance / std::max(velocity, MIN_SCROLL_VELOCITY), MIN_SCROLL_SECONDS));
    scrollTimer.Start();
}

void LeaderboardScrollView::ScrollTimer_OnFinished(Timer&) {
    if (userCell)
        ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::TOURNAMENT_SHINE, {}, {},
                                                          userCell->GetTransform());
    CreateScrollFinishEvent();
    // The callback is taken out before it runs, so a new one that it sets through ScrollTo is not
    // wiped afterwards.
    std::exchange(onFinishCallback, {})();
}

void LeaderboardScrollView::Replace(int indexFrom, int indexTo, float velocity, Action<> onReplaceFinishCallback) {
    indexFromScroll = indexFrom;
    indexToScroll = indexTo;
    // An index outside the list, negative ones included, makes at() throw before the state turns
    // to Replace.
    fromCell = cellsList.at(indexFrom);
    toCell = cellsList.at(indexTo);
    rewardsByRank.clear();
    for (const Cell& cell : cellsList)
        rewardsByRank.push_back(cell->Reward());

    const bool isFromLast = indexFrom == std::ssize(cellsList) - 1;
    // Both ends are measured before the rows shift. With rows of 100, a factor of 1 and a journey
    // from 5 to 2 among 10 rows, the correction is -50 + 50 = 0, so the row heads for its target's
    // old place.
    startReplacePosition = fromCell->GetTransform()->LocalPosition().y;
    finishReplacePosition = toCell->GetTransform()->LocalPosition().y -
                            RetinaMultiplier() * ((isFromLast ? 0 : TravelOffset()) + toCell->SizeValue() / 2);
    scrollState = ScrollState::Replace;

    // At either end of the list, the rows of one side have to close the whole gap.
    const float share = indexFrom == 0 || isFromLast ? 1 : 0.5f;
    // For a row of 100 at a factor of 1, the rows above sink by 50 and those below rise by 50.
    // From index 0 the others rise by 100, and from the last index they sink by 100.
    PlanShifts(indexFrom, -share * fromCell->SizeValue() * RetinaMultiplier());
    const float speed = velocity * velocityCurve.Evaluate(static_cast<float>(indexFrom - indexTo) /
                                                          static_cast<float>(cellsList.size()));
    moveOutOffsetTimer.Start([=, this, onReplaceFinishCallback = std::move(onReplaceFinishCallback)](Timer&) {
        ScrollTo(toCell, TravelOffset(), speed, false, curve, [=, this] { DropIn(onReplaceFinishCallback); });
    });
}

float LeaderboardScrollView::TravelOffset() const {
    return fromCell->SizeValue() * (indexFromScroll > indexToScroll ? -0.5f : 0.5f);
}

void LeaderboardScrollView::PlanShifts(int firstBelow, float rise) {
    shiftCells.clear();
    for (int i = 0; i < std::ssize(cellsList); ++i) {
        if (cellsList[i] == fromCell)
            continue;
        const Ref<Transform> row = cellsList[i]->GetTransform();
        const Vector3 start = row->LocalPosition();
        shiftCells.push_back({start, start.WithY(start.y + (i < firstBelow ? rise : -rise)), row});
    }
}

void LeaderboardScrollView::ApplyShifts(float progress, float growth) {
    for (const CellShiftDesc& shift : shiftCells)
        shift.cellTransform->SetLocalPosition(Lerp(shift.startPosition, shift.finishPosition, progress));
    FireOnContentPositionChangedEvent();
    fromCell->ScaleComponents(getScale * growth);
}

void LeaderboardScrollView::Travel(float progress) {
    const auto places = static_cast<float>(indexToScroll - indexFromScroll);
    // Floor favours the lower rank number: from 5 to 2, a progress of 0.1 gives -0.3, hence -1 and
    // rank 4 at once, whereas from 2 to 5 the rank stays 2 for the first third.
    CountRanks(indexFromScroll + TruncateToInt(std::floor(progress * places)));

    const float rowY = Lerp(startReplacePosition, finishReplacePosition, progress);
    fromCell->GetTransform()->SetLocalPosition({0, rowY, 0});
    // With 10 rows, a journey whose upper end is index 5 scrolls, and one within indices 6 to 9
    // does not.
    if (std::min(indexFromScroll, indexToScroll) < std::ssize(cellsList) - STILL_ROWS)
        SetContentOffsetValue(
            Clamp(Lerp(startScrollPosition, finishScrollPosition, progress), 0.0f, startScrollPosition - rowY));
}

void LeaderboardScrollView::CountRanks(int newRank) {
    if (newRank == fromCell->Rank())
        return;
    GivePlace(fromCell, newRank);
    const int step = indexFromScroll < indexToScroll ? 1 : -1;
    // The loop starts from the origin each time, so ranks skipped in a long frame are caught up.
    // On the way from 5 to 2 with newRank 3, rows 4 and 3 get the ranks 5 and 4.
    for (int passed = indexFromScroll + step; passed != newRank + step; passed += step)
        GivePlace(cellsList[passed], passed - step);
    SoundManager::Instance()->PlaySound(AudioKeys::ROULETTE_SPIN);
}

void LeaderboardScrollView::GivePlace(Cell cell, int rank) {
    // The rank doubles as an index into rewardsByRank, so it has to lie between 0 and the number
    // of rows less one.
    cell->SetRank(rank);
    cell->SetReward(rewardsByRank[rank]);
}

void LeaderboardScrollView::DropIn(Action<> onFinished) {
    // Going up, the target row makes way downwards; going down, it makes way upwards. From 5 to 2,
    // rows 0 and 1 rise by half a row and the others sink by as much.
    PlanShifts(indexFromScroll > indexToScroll ? indexToScroll : indexToScroll + 1,
               fromCell->SizeValue() * RetinaMultiplier() / 2);
    moveInOffsetTimer.Start([this, onFinished = std::move(onFinished)](Timer&) {
        scrollState = ScrollState::None;
        // Once the row is removed, indexToScroll is its final index in either direction: A B C D
        // with a move from 0 to 2 becomes B C D and then B C A D.
        std::erase(cellsList, fromCell);
        cellsList.insert(cellsList.begin() + indexToScroll, fromCell);
        SoundManager::Instance()->PlaySound(AudioKeys::LEVEL_PROGRESS_COMPLETE_2);
        onFinished();
    });
}

void LeaderboardScrollView::CancelAnimations() {
    for (Timer* timer : {&scrollTimer, &moveOutOffsetTimer, &moveInOffsetTimer})
        timer->Stop();
    onFinishCallback = {};
    // The Replace state implies that fromCell is set, so only then is its scale put back. The list
    // keeps its old order, since the reordering waits for the end of DropIn.
    if (std::exchange(scrollState, ScrollState::None) == ScrollState::Replace)
        fromCell->ScaleComponents(0);
}

void LeaderboardScrollView::FireOnContentPositionChangedEvent() {
    contentOffsetValue = Along(contentContainer->LocalPosition(), Axis());
    // Moving content has no selected row. Listeners hear of the -1 once, as SetSelectedIndex is
    // silent while the value stays the same.
    SetSelectedIndex(-1);
    spxUIScrollView::FireOnContentPositionChangedEvent();
}

void LeaderboardScrollView::ChangeCollider(Ref<spxUIItem> button) {
    // A view that was disabled stays disabled; an enabled one comes back on with the new button in
    // place.
    const bool wasEnabled = IsEnabled();
    SetEnabled(false); // ends the subscriptions to the old one
    backgroundBtn = button;
    SetEnabled(wasEnabled);
}

void LeaderboardScrollView::EnableRenederers(bool isEnabled) {
    for (const Ref<Renderer>& renderer : GetTransform()->GetComponentsInChildren<Renderer>(true))
        renderer->SetEnabled(isEnabled);
}

void LeaderboardScrollView::SetSelectedIndex(int value) {
    if (std::exchange(selectedIndex, value) != value)
        OnContentIndexChange.Raise(value);
}

void LeaderboardScrollView::SetCountCells(int value) {
    countCells = std::max(value, 0);
    contentLength = static_cast<float>(countCells) * cellsInterval;
}

float LeaderboardScrollView::TouchYCenter() const {
    return touchCollider->GetTransform()->Position().y + touchCollider->center.y;
}

float LeaderboardScrollView::TouchHeight() const {
    return touchCollider->size.y;
}
