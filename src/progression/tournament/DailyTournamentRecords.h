#pragma once

#include "engine/data/Forward.h"
#include "engine/time/DateTime.h"

#include <vector>

// What the tournament's service sends and is sent. The fields are its JSON keys.

struct DailyTournamentRewardInfo {
    static void Describe(engine::Fields<DailyTournamentRewardInfo>& fields);

    std::string id;
    int startPosition = 0; // both included
    int endPosition = 0;
};

// From its start, a run and a pause follow each other for ever.
struct DailyTournamentConfig {
    // Where a moment falls in that schedule.
    struct Phase {
        int number = 0;
        float remainingSeconds = 0; // negative during the pause
    };

    static void Describe(engine::Fields<DailyTournamentConfig>& fields);

    bool HasPeriod() const;
    bool HasSameSchedule(const DailyTournamentConfig& other) const;
    // None before the start, or when the start cannot be read.
    std::optional<Phase> PhaseAt(engine::DateTime utc) const;

    std::string id;
    std::string appName;
    std::string startTime;
    float durationHours = 0;
    float pauseHours = 0;
    int boardSize = 0;
    int segmentationStart = 0;
    int segmentationEnd = 0;
    int segmentationStep = 0;
    int playerEntryLevel = 0;
    std::string competitionId;
    std::vector<DailyTournamentRewardInfo> rewards;
    std::string serverTime;
};

struct DailyTournamentScoreInfo {
    static void Describe(engine::Fields<DailyTournamentScoreInfo>& fields);

    std::string userId;
    int distance = 0; // feet
    std::string roomName;
    std::string lastUpdate;
    std::string nickname;
};

// A registration has neither a user nor a room yet.
struct DailyTournamentScoreRequestInfo {
    static void Describe(engine::Fields<DailyTournamentScoreRequestInfo>& fields);

    std::optional<std::string> userId;
    int score = 0;
    std::optional<std::string> roomName;
    int userLevel = 0;
    int segmentationValue = 0;
    std::string nickname;
};

struct DailyTournamentRegistrationInfo {
    static void Describe(engine::Fields<DailyTournamentRegistrationInfo>& fields);

    DailyTournamentScoreInfo user;
    std::vector<DailyTournamentScoreInfo> leaderboard;
};

struct DailyTournamentPosition {
    static void Describe(engine::Fields<DailyTournamentPosition>& fields);

    int position = 0; // 0 when not ranked
    std::string date;
};
