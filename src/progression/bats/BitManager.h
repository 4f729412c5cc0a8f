#pragma once

#include "core/singletons/SingletonComponent.h"
#include "progression/bats/BitInfo.h"
#include "progression/bats/BitNotificationController.h"

// The bats: which there are, which the player owns, and which the bear swings.
class BitManager : public SingletonComponent<BitManager> {
public:
    struct PlayedBitInfo {
        static void Describe(engine::Fields<PlayedBitInfo>& fields);

        BitType type = BitType::None;
        int countPlayedGames = 0;
    };

    static void Describe(engine::Fields<BitManager>& fields);
    void Validate(engine::ContentCheck& check) const override;

    static inline engine::Event<> OnBitChanged;

    const std::vector<engine::Ref<BitInfo>>& BitInfos() const { return bitInfos; }
    // None for a bat that is not in the catalogue.
    engine::Ref<BitInfo> GetBitInfo(BitType type) const;
    BitType DefaultBitType() const { return defaultBitType; }
    std::string GUIButtonSpriteNameByType(BitType type) const;

    BitType CurrentBitType() const;
    void SetCurrentBitType(BitType type);
    engine::Ref<BitInfo> CurrentBitInfo() const { return GetBitInfo(CurrentBitType()); }

    // Whether it is owned.
    bool IsBitAvailable(BitType type) const;
    static bool IsBitButtonAvailable() { return true; }
    // Calls back only if it was bought.
    void BoughtBitWithCoins(BitType type, const engine::Action<>& callback = {});
    void AddNewBit(BitType type);
    int GetWatchesAdsCountForBitType(BitType type) const;
    // Grants the bat once enough videos have been watched for it.
    void IncrementAdsWatchesForBitType(BitType type);

    // Of the current bat: 1.25 for 25%, and 1 without such a booster.
    float GetBoosterMultiplier(BitBoosterType type) const;
    std::string GetBoosterText(BitBoosterType type) const;
    bool IsBoosterPercentVisible(BitBoosterType type) const;

    void IncrementCountPlayedGamesWithBit(BitType targetType, int value);

    // Handed from screen to screen, and not saved.
    BitType BitClaimedByPinata() const { return bitClaimedByPinata; }
    void SetBitClaimedByPinata(BitType type) { bitClaimedByPinata = type; }
    bool IsNewClubOpenedByMap() const { return isNewClubOpenedByMap; }
    void SetIsNewClubOpenedByMap(bool isOpened) { isNewClubOpenedByMap = isOpened; }

    engine::Ref<BitNotificationController> BitNotificationControllerInstance() const {
        return bitNotificationControllerInstance;
    }

protected:
    void OnEnable() override;

private:
    std::vector<BitType> ReceivedBitTypes() const;
    const BitInfo::GUIBitBoosterInfo* FindBoosterLabel(BitBoosterType type) const;

    void CommonStatistics_OnCoinsChanged(float coins, bool isAdded);
    void LevelManager_OnGameStart();

    BitType defaultBitType = BitType::None;
    std::vector<engine::Ref<BitInfo>> bitInfos;
    std::vector<BitInfo::GUIBitBoosterInfo> guiBoosterInfos;
    engine::Ref<BitNotificationController> bitNotificationControllerInstance;

    Stored<BitType> currentBitType{"current_bit_type"};
    StoredList<BitType> receivedBitTypes{"received_bit_types"};
    StoredList<BitType> differentBits{"different_bits"};
    StoredList<PlayedBitInfo> playedBitsInfo{"played_bits_info"};
    BitType bitClaimedByPinata = BitType::None;
    bool isNewClubOpenedByMap = false;
};
