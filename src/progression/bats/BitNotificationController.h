#pragma once

#include "engine/scene/Component.h"
#include "progression/stats/Stored.h"

// Decides when the menu and the bat cards show a badge for a bat that has newly come within the player's means.
class BitNotificationController : public engine::Component {
public:
    bool IsNeedShowBitNotification() const { return FindNewlyAffordablePrice() != NO_PRICE; }
    // The player has been told.
    void SaveLastNotificationInfo();

    // The card with this price wears the badge; -1 or 0 for none.
    int CoinsPriceForBitsScrollItemsNotification() const { return coinsPriceForBitsScrollNotification(); }
    void RefreshScrollCoinsValue() { coinsPriceForBitsScrollNotification.Set(FindNewlyAffordablePrice()); }
    void ClearLastScrollItemsNotification() { coinsPriceForBitsScrollNotification.Set(0); }

private:
    static constexpr int NO_PRICE = -1;

    int FindNewlyAffordablePrice() const;

    Stored<int> lastCoinsPriceForNotification{"last_coins_price_for_notification", ANY_COUNT};
    Stored<int> coinsPriceForBitsScrollNotification{"coins_price_for_scroll_items_notification",
                                                    {NO_PRICE, ANY_COUNT.highest}};
};
