#pragma once

// What the analytics service keeps of each player.
namespace UserPropertyKeys {

constexpr auto VIDEO_IMPRESSIONS_COUNT = "video_impressions_count";
constexpr auto TOTAL_SPEND_COINS = "total_spend_coins";
constexpr auto TOTAL_MINUTES_IN_GAME = "total_minutes_in_game";
constexpr auto SESSIONS_COUNT = "sessions_count";
constexpr auto MATCHES_COUNT = "matches_count";
constexpr auto CHEATERS = "cheaters";
constexpr auto TOTAL_EARNED_COINS = "total_earned_coins";
constexpr auto COINS_ACCOUNT = "coins_account";

} // namespace UserPropertyKeys
