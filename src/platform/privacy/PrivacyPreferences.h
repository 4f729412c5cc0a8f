#pragma once

#include "progression/stats/Stored.h"

// What the consent flow keeps in the saved game.
namespace PrivacyPreferences {

// Views and taps that have not been reported yet. Each key is also the name of its event, which is sent once for each
// of them: so that a report stays short, the count stops at a number of views and taps of the consent that no player
// makes before the report.
constexpr Range<int> UNREPORTED{0, 999};
inline const Stored<int> TermsOfUsePopupShowCount{"terms_of_use_popup_show", UNREPORTED};
inline const Stored<int> TermsOfUsePopupAcceptClickCount{"terms_of_use_popup_accept", UNREPORTED};
inline const Stored<int> TermsOfUsePopupDetailsClickCount{"terms_of_use_popup_details", UNREPORTED};
inline const Stored<int> ConsentPopupShowCount{"consent_popup_show", UNREPORTED};
inline const Stored<int> ConsentPopupAcceptClickCount{"consent_popup_accept", UNREPORTED};
inline const Stored<int> ConsentPopupDenyClickCount{"consent_popup_deny", UNREPORTED};

// These outlast the deletion of the player's data.
inline const Stored<bool> WasPrivacyPopupsShown{"was_privacy_popups_shown"};
inline const Stored<bool> IsUserConsentAvailable{"is_user_consent_available", true};
inline const Stored<bool> IsLastPositionInEurope{"is_last_position_in_europe", true};
inline const Stored<bool> WasIdfaSavedOnServer{"was_idfa_saved_on_server"};
inline const Stored<bool> WasPersonalDataDeleted{"was_personal_data_deleted"};
inline const Stored<std::string> UserId{"user_id_gdpr"};
inline const Stored<std::string> SavedIdfa{"saved_idfa"};
inline const Stored<std::string> SavedFirebaseId{"saved_firebase_id"};

// Deletes every other preference of the game, and saves.
void ClearPlayerPrefs();

} // namespace PrivacyPreferences
