/*
 * Names the kinds of popup, by which GUIPopupManager finds templates and open popups. The values
 * are written out, with gaps, so adding or removing a kind does not renumber the others.
 */
#pragma once

#include "engine/data/Enum.h"

ENGINE_ENUM(GUIPopupType, None = 0, NoInternet = 1, NoVideo = 2, RateUs = 3, Subscribe = 4, SecondChest = 8, Like = 9,
            Comment = 10, MoneyOffline = 11, BonusReward = 17, BitsChoosingPopup = 18, Settings = 19, Pause = 20,
            OfferwallAdvice = 23, OfferwallReward = 24, ErrorMessage = 25, GameChest = 26, DailyMissionsPopup = 27,
            LevelProgressPopup = 29, RevivePopup = 31, MapPopup = 33, PinataPopup = 34, DailyTournamentPopup = 35,
            DailyTournamentRewardPopup = 36, EggPopup = 37, OopsPopup = 38, HistoryPopup = 39, GameFinish = 40);
