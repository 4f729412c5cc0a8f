#include "platform/privacy/PrivacyPreferences.h"

#include "engine/storage/Preferences.h"

using namespace engine;

namespace PrivacyPreferences {
namespace {

// In memory only, so that no save ever holds an empty store.
template <class... Kept>
void DeleteAllBut(const Kept&... kept) {
    const auto deleteAndRestore = [&](const auto&... values) {
        Preferences::DeleteAll();
        (kept.Set(values), ...);
    };
    deleteAndRestore(kept()...);
}

} // namespace

void ClearPlayerPrefs() {
    DeleteAllBut(UserId, SavedIdfa, SavedFirebaseId, WasPersonalDataDeleted, WasPrivacyPopupsShown,
                 IsUserConsentAvailable, WasIdfaSavedOnServer, IsLastPositionInEurope);
    CustomPlayerPrefs::Save();
}

} // namespace PrivacyPreferences
