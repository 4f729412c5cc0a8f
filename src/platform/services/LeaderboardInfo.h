#pragma once

#include "engine/data/Forward.h"

#include <optional>
#include <string>
#include <vector>

// The records of the leaderboard service. What is absent is left out of the JSON.

struct ScoreRequestInfo {
    static void Describe(engine::Fields<ScoreRequestInfo>& fields);

    int Score = 0; // world units
    int BitType = 0;
};

// One row of a board.
struct LeaderboardInfo {
    static void Describe(engine::Fields<LeaderboardInfo>& fields);

    std::optional<std::string> userId;
    std::optional<std::string> nickname;
    std::optional<ScoreRequestInfo> value;
    int playerPlace = 0;
};

struct PositionInfo {
    static void Describe(engine::Fields<PositionInfo>& fields);

    int position = 0;
    std::optional<std::string> date; // handed back with the next request for the top list
    std::optional<LeaderboardInfo> user;
};

struct NewScoreInfo {
    static void Describe(engine::Fields<NewScoreInfo>& fields);

    std::optional<std::string> userId;
    std::optional<std::string> nickname;
    ScoreRequestInfo value;
    std::vector<std::string> paths;
};
