#pragma once

// The remote settings that the game reads.
namespace FirebaseRemoteKeys {

// Offer-wall currency for each unit of revenue.
constexpr auto OFFERWALL_NOMINAL_VALUE = "TapJoyOfferWallNominalValue";

} // namespace FirebaseRemoteKeys
