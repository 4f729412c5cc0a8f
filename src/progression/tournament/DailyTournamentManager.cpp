/*
 * Takes the player through the daily tournament: joining it, adding up the distance of matches,
 * sending it, and paying the prize. UpdateTournamentConfig drives this whenever the main menu is
 * reached, and works out the next step from the stored schedule, the stored registration and the
 * number of the tournament last joined. Those numbers are compared through CurrentStanding, which
 * first corrects a joined number that lies too far ahead. The schedule, the registration, the
 * board and the final position are shared by nearly all the methods, and replies to requests come
 * back through Result callbacks.
 */
#include "progression/tournament/DailyTournamentManager.h"

#include "core/Converter.h"
#include "core/CustomDebug.h"
#include "core/shell/GameManager.h"
#include "core/text/CSVReader.h"
#include "core/text/NumberText.h"
#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Resources.h"
#include "engine/host/Application.h"
#include "level/LevelManager.h"
#include "progression/rewards/BonusManager.h"
#include "progression/stats/StatsManager.h"
#include "ui/popups/GUIPopupManager.h"

using namespace engine;

namespace {

constexpr int DEBUG_SECONDS_TO_OPEN = 60;
constexpr int FIRST_FAKE_USER_ID = 2;

bool IsOnline() {
    return Application::NetworkReachability() != Reachability::NotReachable;
}

// Column 0 is the nickname and column 1 the distance, which is 0 when it cannot be read. Ids
// follow the users kept and not the rows: if the second of three rows has no nickname, the other
// two get "2" and "3".
DailyTournamentManager::Board ReadFakeUsers(std::string_view csv) {
    DailyTournamentManager::Board users;
    const CSVReader::Grid grid = CSVReader::SplitCsvGrid(csv);
    for (std::size_t row = 0; row < grid.Rows(); ++row) {
        const std::string_view nickname = grid.At(0, row).value_or("");
        if (nickname.empty())
            continue;
        users.push_back({.userId = std::to_string(users.size() + FIRST_FAKE_USER_ID),
                         .distance = NumberText::Parse<int>(grid.At(1, row).value_or("")).value_or(0),
                         .roomName = {},
                         .lastUpdate = "1",
                         .nickname = std::string(nickname)});
    }
    return users;
}

} // namespace

void DailyTournamentReward::Describe(Fields<DailyTournamentReward>& fields) {
    fields.Add("minId", &DailyTournamentReward::minId);
    fields.Add("maxId", &DailyTournamentReward::maxId);
    fields.Add("rewardCoinsValue", &DailyTournamentReward::rewardCoinsValue);
}

void DailyTournamentManager::Describe(Fields<DailyTournamentManager>& fields) {
    fields.Add("availableRewards", &DailyTournamentManager::availableRewards);
    fields.Add("secondsToOpenDailyTournament", &DailyTournamentManager::secondsToOpenDailyTournament);
    fields.Add("fakeUsersFile", &DailyTournamentManager::fakeUsersFile).Required();
}

void DailyTournamentManager::Validate(ContentCheck& check) const {
    int idsCount = 0;
    for (const DailyTournamentReward& reward : availableRewards) {
        check.Require(reward.minId < reward.maxId, "a reward's maxId is not included, and must be above its minId");
        check.Require(reward.rewardCoinsValue > 0, "a tournament reward pays nothing");
        // An inverted range holds no ids and counts as 0, so it does not lower the sum and hide an
        // overlap.
        idsCount += std::max(reward.maxId - reward.minId, 0);
    }
    // Ids shared by two ranges fall together in the dictionary. Ranges 1 to 4 and 3 to 6 count 3 +
    // 3 = 6 ids but give 5 keys, as both hold 3.
    check.Require(std::ssize(AvailableRewardsDictionary()) == idsCount, "the ranges of availableRewards overlap");
}

void DailyTournamentManager::OnEnable() {
    Listen(GameManager::OnGamePostLoad, &DailyTournamentManager::UpdateTournamentConfig);
    Listen(LevelManager::OnLevelStateChanged, &DailyTournamentManager::LevelManager_OnLevelStateChanged);
    // A new match starts from nothing, while a revived one must keep what it has already added.
    Listen(LevelManager::OnGameStart, [this] { feetCountedInMatch = 0; });
}

void DailyTournamentManager::LevelManager_OnLevelStateChanged(LevelState, LevelState current) {
    isInMenu = current == LevelState::MainMenu;
    if (current == LevelState::LevelFinish) {
        // A revived match finishes more than once, each time with its whole distance.
        const int feet = TruncateToInt(Converter::MetersToFoots(LevelManager::Instance()->Distance()));
        // A finish at 300 feet adds 300; if the match is revived and finishes at 450, only 150
        // more is added.
        StatsManager::GameStats().DailyTournamentDistance.Add(feet - feetCountedInMatch);
        feetCountedInMatch = feet;
    }
    // Runs after the distance is added and isInMenu is set, as it relies on both.
    UpdateTournamentConfig();
}

// Outside the main menu it does nothing. Online it asks for a new schedule, and joins a tournament
// once that has come. The steps after the request do not wait for it in code: they go by what is
// stored, and either send the distance of a running tournament or ask for the final position in
// one that is over.
void DailyTournamentManager::UpdateTournamentConfig() {
    if (!isInMenu)
        return;
    if (IsOnline())
        GetDailyTournamentConfig({}, {this, [this](bool isSuccess) {
                                          if (isSuccess && CanRegisterInDailyTournament())
                                              TryRegisterPlayerInTournamentAndShowLeaderboard();
                                      }});

    const std::optional<DailyTournamentScoreInfo> registration = MyScoreInfo();
    if (IsDailyTournamentLeaderboardAvailable())
        SaveDailyTournamentDistance();
    else if (registration && IsRegisteredTournamentOver())
        AskForFinalPosition(*registration);
}

std::optional<DailyTournamentConfig> DailyTournamentManager::GetDailyTournamentConfig() const {
    std::optional<DailyTournamentConfig> stored = config();
    return stored && stored->HasPeriod() ? std::move(stored) : std::nullopt;
}

// The phase is returned with the schedule it was worked out from, so that callers need not read
// the schedule again and mix two of them.
std::optional<DailyTournamentManager::ScheduledPhase> DailyTournamentManager::CurrentPhase() const {
    std::optional<DailyTournamentConfig> schedule = config();
    const auto running = schedule ? schedule->PhaseAt(BonusManager::CheckedDate()) : std::nullopt;
    if (!running)
        return std::nullopt;
    return ScheduledPhase{std::move(*schedule), *running};
}

// Though const, this may store a new joined number, through JoinedTournamentNumber.
std::optional<DailyTournamentManager::Standing> DailyTournamentManager::CurrentStanding() const {
    const std::optional<ScheduledPhase> now = CurrentPhase();
    if (!now)
        return std::nullopt;
    return Standing{now->running, JoinedTournamentNumber(now->schedule, now->running)};
}

// One numbered after the latest tournament that a believed clock can show running was joined on a clock, or with an
// answer of the time service, that had a fault. With no registration left, it is taken for the one before the running
// one, so that the running one can be joined. A registration that is left was made in the tournament service's own
// running tournament, which is no later than this one: it is taken for this one, and asks for its position at the end.
int DailyTournamentManager::JoinedTournamentNumber(const DailyTournamentConfig& schedule,
                                                   const DailyTournamentConfig::Phase& running) const {
    const int joined = lastActualTournamentNumber.Or(NO_TOURNAMENT);
    const auto latest = schedule.PhaseAt(StatsManager::CommonStats().LatestBelievedChecked());
    if (!latest || joined <= latest->number)
        return joined;
    // Say that 12 is running, 13 is the latest believed and 40 is stored. Without a registration
    // 11 is stored, and 12 can be joined; with one, 12 is stored, and that registration counts as
    // being in the running tournament.
    const int taken = MyScoreInfo() ? running.number : running.number - 1;
    lastActualTournamentNumber.Set(taken);
    return taken;
}

// Zero or less in the pause after a tournament, and also 0 when there is no current phase.
float DailyTournamentManager::CurrentTournamentRemainingTime() const {
    const std::optional<ScheduledPhase> now = CurrentPhase();
    return now ? now->running.remainingSeconds : 0;
}

int DailyTournamentManager::CurrentActualTournamentNumber() const {
    const std::optional<ScheduledPhase> now = CurrentPhase();
    return now ? now->running.number : 0;
}

float DailyTournamentManager::TimeUntilNextTournament() const {
    const std::optional<ScheduledPhase> now = CurrentPhase();
    if (!now || now->running.remainingSeconds >= 0)
        return 0;
    // In the pause the remaining time is negative and counts from the end of the tournament. With
    // a pause of 2 hours, 1800 seconds after the end, this is -1800 + 7200 = 5400 seconds.
    return now->running.remainingSeconds +
           static_cast<float>(TimeSpan::FromHours(now->schedule.pauseHours).TotalSeconds());
}

// Needs a registration as well as the number, since the number stays stored after the registration
// is cleared.
bool DailyTournamentManager::IsDailyTournamentLeaderboardAvailable() const {
    const auto now = CurrentStanding();
    return now && now->running.number == now->joined && now->running.remainingSeconds > 0 && MyScoreInfo();
}

// A clock that was set back to an earlier tournament ends nothing.
bool DailyTournamentManager::IsRegisteredTournamentOver() const {
    const auto now = CurrentStanding();
    return now && (now->running.number > now->joined ||
                   (now->running.number == now->joined && now->running.remainingSeconds <= 0));
}

int DailyTournamentManager::SecondsToOpenDailyTournament() const {
    return CustomDebug::Enable() ? DEBUG_SECONDS_TO_OPEN : secondsToOpenDailyTournament;
}

// The wait is asked only of the automatic joining in UpdateTournamentConfig; EnterTournament goes
// ahead without it.
bool DailyTournamentManager::CanRegisterInDailyTournament() const {
    const GameStatistics& stats = StatsManager::GameStats();
    const TimeSpan sinceOpened = BonusManager::CheckedDate() - stats.ChallengesOpenedTime();
    return stats.WereChallengesOpened() && sinceOpened.TotalSeconds() >= SecondsToOpenDailyTournament();
}

void DailyTournamentManager::OpenDailyLeaderboard() {
    StatsManager::GameStats().WereChallengesOpened.Set(true);
    StatsManager::GameStats().ChallengesOpenedTime.Set(GameStatistics::LeaderboardOpenedSetDate());
}

void DailyTournamentManager::EnterTournament(Result resultCallback) {
    OpenDailyLeaderboard();
    TryRegisterPlayerInTournamentAndShowLeaderboard(std::move(resultCallback));
}

// Each tournament can be joined once, so that setting the clock back cannot win its prize again.
bool DailyTournamentManager::CanJoinRunningTournament() const {
    const auto now = CurrentStanding();
    return now && now->running.remainingSeconds > 0 && now->running.number > now->joined &&
           StatsManager::GameStats().MatchesCount() > 0;
}

// Calls back at once when no request is needed or allowed, with true if the player is already
// registered. Otherwise the callback joins a queue, and one request answers all that gather before
// its reply.
void DailyTournamentManager::TryRegisterPlayerInTournamentAndShowLeaderboard(Result resultCallback) {
    if (MyScoreInfo() || !CanJoinRunningTournament()) {
        resultCallback(MyScoreInfo().has_value());
        return;
    }
    registrationCallbacks.push_back(std::move(resultCallback));
    if (std::exchange(isRegistering, true))
        return;
    // The number is taken when the request is made, so a reply that arrives after the next
    // tournament has begun still records the one that was asked for.
    RegisterPlayerInTournament({}, {this, [this, number = CurrentActualTournamentNumber()](bool isSuccess) {
                                        // The flag and the registration are settled before the
                                        // callbacks run, so they see the new state. The queue is
                                        // emptied first as well: a callback that tries again goes
                                        // into a new queue and not into the one being walked.
                                        isRegistering = false;
                                        if (isSuccess)
                                            FinishRegistration(number);
                                        for (const Result& callback : std::exchange(registrationCallbacks, {}))
                                            callback(isSuccess);
                                    }});
}

void DailyTournamentManager::FinishRegistration(int tournamentNumber) {
    lastActualTournamentNumber.Set(tournamentNumber);
    // Distance from before the registration does not count in this tournament.
    StatsManager::GameStats().DailyTournamentDistance.Set(0);
    OpenDailyLeaderboard();
}

// Sends the distance and then fetches the board, whether or not the sending succeeded. The
// callback gets the outcome of the fetch; it gets false when offline or when no registration is
// left.
void DailyTournamentManager::SaveDailyTournamentDistance(Result resultCallback) {
    if (!IsOnline()) {
        resultCallback(false);
        return;
    }
    const Result fetchBoard{this, [this, resultCallback = std::move(resultCallback)](bool) {
                                // Read again at the reply, as the registration may have ended
                                // since the request.
                                if (const auto registration = MyScoreInfo())
                                    GetDailyTournamentLeaderboard(registration->roomName, {}, resultCallback);
                                else
                                    resultCallback(false);
                            }};
    SaveDailyTournamentScore(StatsManager::GameStats().DailyTournamentDistance(), {}, fetchBoard);
}

void DailyTournamentManager::AskForFinalPosition(const DailyTournamentScoreInfo& registration) {
    const Result showPrize{this, [this](bool isSuccess) {
                               // ReceiveReward pays by this same position, so the popup is shown
                               // only when there is one.
                               if (isSuccess && dailyTournamentPosition.position > 0)
                                   GUIPopupManager::Instance()->ShowPopup(GUIPopupType::DailyTournamentRewardPopup, {},
                                                                          false, /*isDuplicationAllowed*/ false);
                           }};
    GetPositionInLeaderboard(registration.userId, registration.roomName, {}, showPrize);
}

// Keys are the ids as text, and maxId is left out: minId 1, maxId 4 and 500 coins give "1", "2"
// and "3", each worth 500.
std::map<std::string, int> DailyTournamentManager::AvailableRewardsDictionary() const {
    std::map<std::string, int> coinsById;
    for (const DailyTournamentReward& reward : availableRewards)
        for (int id = reward.minId; id < reward.maxId; ++id)
            coinsById.emplace(std::to_string(id), reward.rewardCoinsValue);
    return coinsById;
}

int DailyTournamentManager::GetRewardByPosition(int position) const {
    const std::optional<DailyTournamentConfig> schedule = GetDailyTournamentConfig();
    if (!schedule)
        return 0;
    const std::map<std::string, int> coinsById = AvailableRewardsDictionary();
    // Here both ends belong to the range, unlike minId and maxId. If places 4 to 10 carry the id
    // "2" and that is worth 300 coins, place 10 pays 300 and place 11 goes on to the next range. A
    // range whose id is unknown is passed over, and a place that no range covers pays 0.
    for (const DailyTournamentRewardInfo& range : schedule->rewards)
        if (range.startPosition <= position && position <= range.endPosition && coinsById.contains(range.id))
            return coinsById.at(range.id);
    return 0;
}

void DailyTournamentManager::ReceiveReward() {
    // Taken and cleared in one step, so a second call finds no position and pays nothing.
    const int position = std::exchange(dailyTournamentPosition, {}).position;
    if (position <= 0)
        return;
    StatsManager::CommonStats().AddCoins(static_cast<float>(GetRewardByPosition(position)));
    myScoreInfo.Set(std::nullopt);
    dailyTournamentLeaderboard.Set(std::nullopt);
    ++endedRegistrationsCount;
    // Last, since the coins are worked out from the stored schedule, which this may renew, and
    // since the ended registration must be gone before another can be made.
    UpdateTournamentConfig();
}

// Returns a copy of the stored board in which the player's own row shows the distance counted on
// this device; the stored board is left as it is. Without a registration, or without a row for it,
// the board comes back unchanged.
std::optional<DailyTournamentManager::Board> DailyTournamentManager::LocalDailyTournamentLeaderboard() const {
    std::optional<Board> board = dailyTournamentLeaderboard();
    const std::optional<DailyTournamentScoreInfo> registration = MyScoreInfo();
    if (!board || !registration)
        return board;
    const auto own = std::ranges::find(*board, registration->userId, &DailyTournamentScoreInfo::userId);
    if (own == board->end())
        return board;

    own->distance = StatsManager::GameStats().DailyTournamentDistance();
    // With rows A 500, own 300 and B 200, a local distance of 600 gives own, A, B. Equal distances
    // keep their stored order. At 0 the own row moves to the very end, giving A, B, own, where a
    // stable sort could leave it ahead of others with 0.
    if (own->distance != 0)
        std::ranges::stable_sort(*board, std::greater(), &DailyTournamentScoreInfo::distance);
    else
        std::rotate(own, own + 1, board->end());
    return board;
}

// The file is read at the first call, and later calls return the same board.
const DailyTournamentManager::Board& DailyTournamentManager::FakeUsers() {
    if (!fakeUsers)
        fakeUsers = ReadFakeUsers(fakeUsersFile->text);
    return *fakeUsers;
}
