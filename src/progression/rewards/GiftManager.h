#pragma once

#include "core/singletons/SingletonComponent.h"
#include "engine/math/Color.h"
#include "progression/stats/Stored.h"

ENGINE_ENUM(DailyGiftCellType, None = 0, CoinsSmall = 1, CoinsMedium = 2, CoinsLarge = 3, Chest = 4, GemsSmall = 5,
            GemsMedium = 6, GemsLarge = 7);
ENGINE_ENUM(DailyGiftCellDayType, None = 0, Previous = 1, Current = 2, Next = 3);

// How a cell of the calendar looks.
struct DailyGiftCellInfo {
    static void Describe(engine::Fields<DailyGiftCellInfo>& fields);

    DailyGiftCellType cellType = DailyGiftCellType::None;
    DailyGiftCellDayType dayType = DailyGiftCellDayType::None;
    std::string mainIconSpriteName;
    engine::Vector3 mainIconSpriteScale = engine::Vector3::One();
    std::string descriptionLabelTextKey;
    engine::Color descriptionLabelColor;
    engine::Color mainBackColor;
    engine::Color secondaryColor;
};

// The calendar of daily gifts. It moves on by one day for each claim; its screen does the paying.
class GiftManager : public SingletonComponent<GiftManager> {
public:
    struct DailyGiftListWrapper {
        static void Describe(engine::Fields<DailyGiftListWrapper>& fields);

        std::vector<DailyGiftCellType> internalList;
    };

    static constexpr int GIFTS_COUNT = 15;
    static constexpr int DAYS_BETWEEN_DAILY_GIFTS = 1;

    static void Describe(engine::Fields<GiftManager>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // The sequences are played in order, and the last one for ever.
    const std::vector<DailyGiftCellType>& CurrentGiftsSequence() const;
    // The index of the next gift in it.
    int CurrentDailyGiftNumber() const { return currentDailyGiftNumber(); }
    void SetCurrentDailyGiftNumber(int number) { currentDailyGiftNumber.Set(number); }

    bool IsDailyGiftAvailable() const;
    engine::DateTime NextDailyGiftDate() const;

    // The first look, with an error, when none fits; null when there are none at all.
    const DailyGiftCellInfo* CellInfoByType(DailyGiftCellType cellType, DailyGiftCellDayType dayType) const;
    // 0 for a chest.
    int RewardByType(DailyGiftCellType cellType) const;

    Stored<int> CompletedDailyGiftsSequencesCount{"completed_daily_gifts_sequences", ANY_COUNT};
    StoredRecentDate LastDailyGiftDate{"last_daily_gift_date_key", 2};

protected:
    void Awake() override;
    void OnEnable() override;

private:
    const DailyGiftCellInfo* FindCellInfo(DailyGiftCellType cellType, DailyGiftCellDayType dayType) const;
    void GUIDailyGiftScreen_OnGiftClaimed();

    std::vector<DailyGiftCellInfo> cellsInfo;
    std::vector<DailyGiftListWrapper> giftsSequences;
    float coinsSmallRewardMultiplier = 0; // of the average upgrade price
    float coinsMediumRewardMultiplier = 0;
    float coinsLargeRewardMultiplier = 0;
    int gemsSmallReward = 0;
    int gemsMediumReward = 0;
    int gemsLargeReward = 0;

    Stored<int> currentDailyGiftNumber{"current_daily_gift_number", {0, GIFTS_COUNT - 1}};
};
