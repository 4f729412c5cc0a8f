/*
 * Gives code one place for the texts by which it looks up entries in the string table. A lookup
 * matches the quoted text, not the constant's name, so a constant can be renamed freely, while a
 * changed text needs the same change in the tables of all languages. A missing key does not fail:
 * LocalisationManager::GetTextByKey returns the key itself. A key added here must also be among
 * those that All() returns, or a check based on it passes over the new key.
 */
#pragma once

#include <span>

// The keys of the string table that code looks up directly.
namespace LocalizationKeys {

// Compare these by content, not by pointer: equal literals in different source files need not
// share an address.
constexpr const char* SHARE_APP_TEXT = "ui.share.text";
constexpr const char* COINS_LABEL_PREFIX = "ui.game.coins.label.prefix";
constexpr const char* WIN_REWARD_COINS = "ui.roulette.labelwin.postfix.coins";
// The name does not mention the roulette, but the key belongs to it; the upgrade slots have a
// separate prefix below.
constexpr const char* LABEL_PREFIX_COINS = "ui.roulette.slot.prefix";
constexpr const char* LABEL_PREFIX_UPGRADE = "ui.upgrade.slot.prefix";
constexpr const char* LABEL_LEVEL_PREFIX_UPGRADE = "ui.upgrade.slot.level.prefix";
constexpr const char* DISTANCE_LABEL = "ui.board.distance.label";
// The name says continue and the key says menu. Search the tables for the key.
constexpr const char* RESULT_CONTINUE = "ui.result.button.menu";
constexpr const char* RESULT_WHACK_A_MOLE = "ui.result.button.whack.a.mole";
constexpr const char* LABEL_PREFIX_COUNTER = "ui.popup.money.bottom.label.prefix";
// The left and right parts are separate entries, so a translation has to fill both. The flying
// variant below has its own pair and does not fall back on this one.
constexpr const char* LABEL_MONEY_LEFT = "ui.popup.money.label.central.left";
constexpr const char* LABEL_MONEY_RIGHT = "ui.popup.money.label.central.right";
constexpr const char* LABEL_PREFIX_FLYING_COUNTER = "ui.popup.money.flying.bottom.label.prefix";
constexpr const char* LABEL_MONEY_FLYING_LEFT = "ui.popup.money.flying.label.central.left";
constexpr const char* LABEL_MONEY_FLYING_RIGHT = "ui.popup.money.flying.label.central.right";
// The postfix is the right part of the top label, and the next key is the left part.
constexpr const char* BIT_POPUP_TOP_LABEL_POSTFIX = "ui.popup.bit.label.central.top.right";
constexpr const char* BIT_POPUP_TOP_LABEL = "ui.popup.bit.label.central.top.left";
// The two states are entries of their own, apart from the button names that follow, so one
// translation of each can serve several buttons.
constexpr const char* BUTTON_POSTFIX_ON = "ui.button.postfix.on";
constexpr const char* BUTTON_POSTFIX_OFF = "ui.button.postfix.off";
constexpr const char* BUTTON_SOUNDS = "ui.button.sounds";
constexpr const char* BUTTON_MUSIC = "ui.button.music";
constexpr const char* BUTTON_VIBRATION = "ui.button.vibration";
constexpr const char* BUTTON_BATS = "ui.button.bats";
constexpr const char* DISTANCE_UNIT_KEY = "ui.game.distance.unit";
constexpr const char* REWARD_KEY = "ui.board.reward.label";
// The one key here without the "ui." prefix, so a search or filter by that prefix misses it.
constexpr const char* FT_KEY = "ft.key";
// The keys from here to the global force share the "ui.roulette.reward.upgrade." path. The emoji
// and penguin rewards sit one level higher, so code cannot build all reward keys from one prefix.
constexpr const char* ROULETTE_BEAT_FORCE = "ui.roulette.reward.upgrade.beatforce";
constexpr const char* ROULETTE_GROUND_COLLISION = "ui.roulette.reward.upgrade.groundcollision";
constexpr const char* ROULETTE_MAX_VELOCITY = "ui.roulette.reward.upgrade.maxvelocity";
constexpr const char* ROULETTE_MONEY_MULTIPLIER = "ui.roulette.reward.upgrade.moneymultiplier";
constexpr const char* ROULETTE_ABILITY = "ui.roulette.reward.upgrade.ability";
constexpr const char* ROULETTE_GLOBAL_FORCE = "ui.roulette.reward.upgrade.globalforce";
constexpr const char* ROULETTE_EMOJI = "ui.roulette.reward.emoji";
constexpr const char* ROULETTE_PENGUIN = "ui.roulette.reward.penguin";
// The spelling differs from the "ui.roulette" keys above. Lookup is by exact text, so the tables
// need this very spelling.
constexpr const char* ROULETTE_LABEL_PREFIX = "ui.roullete.label.prefix";
constexpr const char* FREE_CHEST_LOCKED = "ui.proposal.freechest.button.label.top";
constexpr const char* DAILY_MISSION_SLOT_REWARD_KEY = "ui.popup.dailymissionspopup.slot.reward";
constexpr const char* MISSION_DESCRIPTION_FLY_THROUGH_ELEPHANT = "ui.missions.label.description.through.elephant";
constexpr const char* MISSION_DESCRIPTION_FLY_UNDER_GIRAFFE = "ui.missions.label.description.under.giraffe";
// The constant and its key are spelled differently; only the key has to agree with the tables.
constexpr const char* MISSION_DESCRIPTION_GIRAFFE_MOUNTH = "ui.missions.label.description.giraffe.mouth";
constexpr const char* MISSION_DESCRIPTION_HIT_SNAKES = "ui.missions.label.description.hit.snakes";
constexpr const char* MISSION_DESCRIPTION_VULTURE = "ui.missions.label.description.vulture";
constexpr const char* MISSION_DESCRIPTION_BREAK_THE_RECORD = "ui.missions.label.description.break.the.record";
constexpr const char* MISSION_DESCRIPTION_FLY_FEET_IN_DAY = "ui.missions.label.description.fly.feet.in.day";
constexpr const char* MISSION_DESCRIPTION_LAUNCH_PENGUIN = "ui.missions.label.description.launch.penguin";
constexpr const char* MISSION_DESCRIPTION_MAKE_COMBO = "ui.missions.label.description.make.combo";
constexpr const char* MISSION_DESCRIPTION_OPEN_CHESTS = "ui.missions.label.description.open.chests";
constexpr const char* MISSION_DESCRIPTION_PLAY_GAMES_WITH_BIT = "ui.missions.label.description.play.games.with.bit";
constexpr const char* MISSION_DESCRIPTION_PLAY_DIFFERENT_BITS = "ui.missions.label.description.play.different.bits";
constexpr const char* MISSION_DESCRIPTION_SPEND_COINS = "ui.missions.label.description.spend.coins";
constexpr const char* MISSION_DESCRIPTION_UPGRADES = "ui.missions.label.description.upgrades";
constexpr const char* MISSION_DESCRIPTION_CATCH_HOLES = "ui.missions.label.description.catch.holes";
// The distance, fruit count and claim prefixes belong to one popup, although the tournament keys
// stand between them.
constexpr const char* DISTANCE_PREFIX = "ui.popup.levelprogress.distance.prefix";
constexpr const char* FRUITCOUNT_PREFIX = "ui.popup.levelprogress.fruitcount.prefix";
constexpr const char* TIMER_TOURNAMENT_PREFIX = "ui.popup.tournament.timer.prefix";
constexpr const char* PLACE_TOURNAMENT_PREFIX = "ui.popup.tournament.reward.place.prefix";
constexpr const char* CLAIM_PROGRESS_PREFIX = "ui.popup.levelprogress.button.claim.prefix";
constexpr const char* TOAST_EXIT = "ui.screen.toast.exit";

// Every key above, for checking that the content has them.
std::span<const char* const> All();

} // namespace LocalizationKeys
