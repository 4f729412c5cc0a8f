#include "progression/bats/BitNotificationController.h"

#include "progression/bats/BitManager.h"
#include "progression/stats/StatsManager.h"

using namespace engine;

// The highest price that the coins cover, if that is above the last one the player was told of.
int BitNotificationController::FindNewlyAffordablePrice() const {
    const int coins = TruncateToInt(StatsManager::CommonStats().Coins());
    int highest = NO_PRICE;
    for (const Ref<BitInfo>& bat : BitManager::Instance()->BitInfos())
        if (bat->UnlockType() == BitUnlockType::Coins && bat->PriceCoins() <= coins)
            highest = std::max(highest, bat->PriceCoins());
    return highest > lastCoinsPriceForNotification() ? highest : NO_PRICE;
}

void BitNotificationController::SaveLastNotificationInfo() {
    if (const int price = FindNewlyAffordablePrice(); price != NO_PRICE)
        lastCoinsPriceForNotification.Set(price);
}
