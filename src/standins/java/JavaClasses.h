#pragma once

#include "standins/java/JavaHalf.h"

// The classes of the Java half, by what they stand in for.
namespace standins {

void DefineActivity(JavaHalf& java);
void DefineDevice(JavaHalf& java);
void DefineAdvertising(JavaHalf& java);
void DefineOfferWall(JavaHalf& java);
void DefineAnalytics(JavaHalf& java);
void DefineSocial(JavaHalf& java);
void DefineGameService(JavaHalf& java);

// The key in the service data of the offer wall's currency. The wall has no offers, so only a test raises it.
constexpr auto OFFER_WALL_BALANCE = "offer_wall/balance";

} // namespace standins
