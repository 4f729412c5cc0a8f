/*
 * Builds the tournament board as pooled rows and animates the player's row from its old place up
 * to the present one. Show gathers the sorted users first, and their presence decides between the
 * board and the waiting texts. Initialize then moves the player's entry down to where it last
 * stood, creates the rows in that order and schedules Climb, which has the scroll view carry the
 * row up. Hide cancels what is pending, returns effects and rows to their pools and stores the
 * distance from which the next climb will start.
 */
#include "screens/popups/tournament/GUIDailyTournamentPopup.h"

#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemPoolHelper.h"
#include "core/pools/ObjectCreator.h"
#include "core/pools/ObjectPoolHelper.h"
#include "core/scheduling/Scheduler.h"
#include "core/text/LocalisationManager.h"
#include "core/text/LocalizationKeys.h"
#include "engine/time/Time.h"
#include "progression/stats/StatsManager.h"
#include "progression/tournament/DailyTournamentManager.h"
#include "screens/popups/PopupHelpers.h"
#include "screens/popups/tournament/GUIPlayerGameCenterCell.h"
#include "screens/popups/tournament/LeaderboardScrollView.h"
#include "ui/input/spxUIItem.h"
#include "ui/layout/GUILayouter.h"
#include "ui/text/spxTextMesh.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

using Board = DailyTournamentManager::Board;

constexpr const char* NEW_TOURNAMENT_PREFIX = "ui.popup.tournament.timer.begin.prefix";
constexpr const char* NAMELESS_PLAYER = "ui.popup.tournament.you";

// The hours go on past 24.
void SetTime(int time, spxTextMesh& textLabel, const char* prefixKey) {
    // For example, 90061 seconds is shown as 25:01:01: 90061 / 3600 is 25, 1501 whole minutes
    // leave 1 over the hour, and 1 second remains.
    textLabel.SetText(fmt::format("{}{:02}:{:02}:{:02}", LocalisationManager::LocalizedStringOrSource(prefixKey),
                                  time / 3600, time / 60 % 60, time % 60));
}

// The board's size when they are not on it.
int IndexOf(const Board& users, const std::string& userId) {
    return static_cast<int>(std::ranges::find(users, userId, &DailyTournamentScoreInfo::userId) - users.begin());
}

// Where the distance that the player last saw would stand now; failing that, the last row.
int PreviousIndex(const Board& users) {
    // Needs a list sorted by falling distance. With 900 (the player now), 700 and 500 and a last
    // shown distance of 600, the first smaller one is at index 2, so the result is 1: between 700
    // and 500 once the player's entry has been moved.
    const int lastShown = StatsManager::GameStats().DailyTournamentDistanceLastPopupShowing();
    const auto beaten = std::ranges::find_if(users, [&](const auto& user) { return user.distance < lastShown; });
    // Two cases end at the last row: no distance is below the old one, as with an old value of 0,
    // or all of them are, which would otherwise give -1.
    return static_cast<int>((beaten == users.begin() ? users.end() : beaten) - users.begin()) - 1;
}

// Moves an entry down the list.
void SwapCells(Board& list, int fromIndex, int toIndex) {
    // The entries between move up by one: A B C D from 0 to 2 becomes B C A D. fromIndex must not
    // exceed toIndex; when they are equal nothing changes.
    std::rotate(list.begin() + fromIndex, list.begin() + fromIndex + 1, list.begin() + toIndex + 1);
}

void Release(Ref<ParticleSystemHandler>& effect) {
    if (!effect)
        return;
    effect->Stop();
    // The exchange empties the caller's reference, so a second Release does nothing and the pooled
    // effect isn't held here any longer.
    ParticleSystemPoolHelper::ReturnToPool(std::exchange(effect, {}));
}

} // namespace

void GUIDailyTournamentPopup::Describe(Fields<GUIDailyTournamentPopup>& fields) {
    using Self = GUIDailyTournamentPopup;
    fields.Base<GUIPopup>();
    fields.Add("scrollView", &Self::scrollView).Required();
    fields.Add("scrollButton", &Self::scrollButton).Required();
    fields.Add("viewScrollCell", &Self::viewScrollCell).Required();
    fields.Add("contentCell", &Self::contentCell).Required();
    fields.Add("rootScrollCellTransform", &Self::rootScrollCellTransform).Required();
    fields.Add("playerCellTemplate", &Self::playerCellTemplate).Required();
    fields.Add("userCellTemplate", &Self::userCellTemplate).Required();
    fields.Add("cupEffectTransform", &Self::cupEffectTransform).Required();
    fields.Add("timerLabel", &Self::timerLabel).Required();
    fields.Add("waitTimerLabel", &Self::waitTimerLabel).Required();
    fields.Add("timerRoot", &Self::timerRoot).Required();
    fields.Add("overTimerTextRoot", &Self::overTimerTextRoot).Required();
    fields.Add("leaderboardRoot", &Self::leaderboardRoot).Required();
    fields.Add("hidingObjects", &Self::hidingObjects);
    fields.Add("startOffsetY", &Self::startOffsetY);
    fields.Add("scrollVelocity", &Self::scrollVelocity);
    fields.Add("playersCountInLeaderboard", &Self::playersCountInLeaderboard);
}

void GUIDailyTournamentPopup::OnEnable() {
    GUIPopup::OnEnable();
    // Stays off until the player's row is at its final place: Initialize turns it on when there is
    // no climb, otherwise the end of Climb does.
    scrollButton->SetEnabled(false);
    Listen(tournamentTimer.OnTimerChanged, &GUIDailyTournamentPopup::TournamentTimer_OnTimerChanged);
}

void GUIDailyTournamentPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    Users users = FillUsers();
    // The layout is chosen before the base Show, so the right objects are switched on or off by
    // the time the popup starts to appear.
    CheckTournamentAvalability(!users.empty());
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
    // Without users no rows, timer or shine are set up. Hide still runs its whole clean-up then,
    // and Release accepts the empty effects.
    if (users.empty())
        return;
    Initialize(std::move(users));
    shineEffect = PopupHelpers::PlayShine(ParticleSystemKeys::TOURNAMENT_CUPSHINE, cupEffectTransform);
}

void GUIDailyTournamentPopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    // The rows go back to their pools, where nothing may move them or shine on them any more.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    scrollView->CancelAnimations();
    Release(rowShineEffect);
    Release(shineEffect);
    DeinitializeScroll(scrollView->CellsList());

    GameStatistics& stats = StatsManager::GameStats();
    // Saved on hiding, not on showing, because PreviousIndex still needs the old value while the
    // board is being built.
    stats.DailyTournamentDistanceLastPopupShowing.Set(stats.DailyTournamentDistance());
    GUIPopup::Hide(std::move(onFinished), immediately, delay, callInvokes);
}

void GUIDailyTournamentPopup::Update() {
    tournamentTimer.UpdateTimer(Time::DeltaTime());
    // The wait is read again from the manager each frame, so the countdown turns into the other
    // text by itself when it runs out.
    if (isNeedShowtimerToNextTournament)
        SwitchTimerLayout();
}

void GUIDailyTournamentPopup::CheckTournamentAvalability(bool hasBoard) {
    isNeedShowtimerToNextTournament = !hasBoard;
    if (hasBoard) {
        timerRoot->SetActive(false);
        overTimerTextRoot->SetActive(false);
        return;
    }
    SwitchTimerLayout();
    leaderboardRoot->SetActive(false);
    for (const Ref<SceneObject>& object : hidingObjects)
        object->SetActive(false);
}

void GUIDailyTournamentPopup::SwitchTimerLayout() {
    const float wait = DailyTournamentManager::Instance()->TimeUntilNextTournament();
    SetTime(RoundToInt(wait), *waitTimerLabel, NEW_TOURNAMENT_PREFIX);
    // Exactly one of the two roots is active: the countdown while time is left, the other text
    // from 0 down.
    timerRoot->SetActive(wait > 0);
    overTimerTextRoot->SetActive(wait <= 0);
}

void GUIDailyTournamentPopup::TournamentTimer_OnTimerChanged(int timeInSeconds) {
    SetTime(timeInSeconds, *timerLabel, LocalizationKeys::TIMER_TOURNAMENT_PREFIX);
}

GUIDailyTournamentPopup::Users GUIDailyTournamentPopup::FillUsers() const {
    const Ref<DailyTournamentManager> tournament = DailyTournamentManager::Instance();
    if (!tournament->IsDailyTournamentLeaderboardAvailable())
        return {};
    const std::string playerId = tournament->MyScoreInfo()->userId;
    Users users = tournament->LocalDailyTournamentLeaderboard().value_or(Users{});
    // IndexOf gives the size for a missing player, so this also covers an absent local board,
    // which value_or has turned into an empty list.
    if (IndexOf(users, playerId) == std::ssize(users))
        return {};

    // Rivals fill free places and push nobody out: with 30 users and a limit of 100, at most 70
    // are added. A board already at the limit or above keeps its size. Rivals with the player's
    // own id are skipped, so IndexOf can't find the wrong row.
    for (const DailyTournamentScoreInfo& rival : tournament->FakeUsers())
        if (std::ssize(users) < playersCountInLeaderboard && rival.userId != playerId)
            users.push_back(rival);
    // Stable, so on equal distances the users of the local board stay ahead of the added rivals.
    // PreviousIndex depends on this falling order.
    std::ranges::stable_sort(users, std::greater(), &DailyTournamentScoreInfo::distance);
    return users;
}

void GUIDailyTournamentPopup::Initialize(Users users) {
    const Ref<DailyTournamentManager> tournament = DailyTournamentManager::Instance();
    tournamentTimer.SetTimerInSeconds(tournament->CurrentTournamentRemainingTime());
    tournamentTimer.SetIsActive(true);
    // Called by hand to fill the label at once, without waiting for the timer's first change.
    TournamentTimer_OnTimerChanged(tournamentTimer.TimeLeft());

    currentPositionInLiderboard = IndexOf(users, tournament->MyScoreInfo()->userId);
    // The row may only climb: if the old place works out above the present one, the larger index
    // wins and the player starts where they are now. This also keeps the order of indices that
    // SwapCells needs.
    const int startIndex = std::max(PreviousIndex(users), currentPositionInLiderboard);
    SwapCells(users, currentPositionInLiderboard, startIndex);
    // After the swap the player's entry is at startIndex, so that index, not the final one, picks
    // the player's template.
    const Cells rows = InitializeScroll(users, startIndex);
    scrollView->SetTournamentBoard(rows);
    scrollView->ScrollTo(rows[startIndex], 0, 0, /*immediately*/ true);

    // With no climb the button is free immediately; otherwise the climb waits for ShowDuration, so
    // that it begins after the popup's appearance.
    if (startIndex == currentPositionInLiderboard)
        scrollButton->SetEnabled(true);
    else
        Scheduler::Instance()->CallMethodWithDelay(
            this, [=, this] { Climb(startIndex); }, ShowDuration());
}

void GUIDailyTournamentPopup::Climb(int previousIndex) {
    // The row is looked up when the move has finished, by its final index. Its shine is kept in
    // rowShineEffect so that Hide can release it before the row returns to the pool.
    scrollView->Replace(previousIndex, currentPositionInLiderboard, scrollVelocity, [this] {
        scrollButton->SetEnabled(true);
        const Ref<GUILayoutCell> anchor = scrollView->CellsList()[currentPositionInLiderboard]->ScaleCell();
        rowShineEffect = PopupHelpers::PlayShine(ParticleSystemKeys::TOURNAMENT_SHINE, anchor->GetTransform());
    });
}

GUIDailyTournamentPopup::Cells GUIDailyTournamentPopup::InitializeScroll(const Users& users, int playerIndex) {
    const Rect& rowRect = contentCell->ReceivedRect();
    const float rowHeight = rowRect.Size().y;
    Cells rows;
    for (int i = 0; i < std::ssize(users); ++i) {
        const Ref<GUIPlayerGameCenterCell> row = ObjectCreator::CreateObject(
            i == playerIndex ? playerCellTemplate : userCellTemplate, scrollView->ContentContainer());
        // The same owner object is erased from this list in DeinitializeScroll; the two must stay
        // in step, or the layout would keep handling pooled rows.
        contentCell->LayoutHandlerObjects().push_back(row->RootLayouter()->Owner());
        row->RootLayouter()->SetOccupiedPixels(rowRect);
        // Rows run downwards, so y is negative: with an offset of 2 and a height of 100, row 0 is
        // at -2 and row 3 at -302.
        row->GetTransform()->SetLocalPosition({0, -(startOffsetY + static_cast<float>(i) * rowHeight), 0});
        // Rewards are asked for by a place counted from 1, while SetRank below takes the index
        // from 0.
        row->SetReward(static_cast<float>(DailyTournamentManager::Instance()->GetRewardByPosition(i + 1)));
        row->SetScore(static_cast<float>(users[i].distance));
        row->Owner()->SetName(users[i].nickname);
        row->SetRank(i);
        // The fallback name is for the player's own row; another user with an empty nickname keeps
        // it empty.
        row->SetName(i == playerIndex && users[i].nickname.empty() ? NAMELESS_PLAYER : users[i].nickname);
        rows.push_back(row);
    }
    // One row more than the board holds, less the visible height: 10 rows of 100 in a view of 600
    // give 1100 - 600 = 500. With 3 rows it would be -200, so it is held at 0.
    const float length = static_cast<float>(rows.size() + 1) * rowHeight - viewScrollCell->ReceivedRect().Size().y;
    scrollView->SetContentLength(std::max(length, 0.0f));
    rootScrollCellTransform->SetLocalPosition({0, -rowHeight / 2, 0});
    return rows;
}

void GUIDailyTournamentPopup::DeinitializeScroll(Cells& cells) {
    // The caller's list, here the scroll view's own, is emptied before the loop, so it holds no
    // row that is already back in the pool.
    for (const Ref<GUIPlayerGameCenterCell>& row : std::exchange(cells, {})) {
        std::erase(contentCell->LayoutHandlerObjects(), row->RootLayouter()->Owner());
        ObjectPoolHelper::ReturnToPool(row->Owner());
    }
}
