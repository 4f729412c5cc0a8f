#pragma once

#include "core/singletons/SingletonComponent.h"
#include "engine/host/Application.h"

class UserDataClient;

ENGINE_ENUM(PrivacyPluginResponse, None = 0, AppInitializationAvailable = 1);

// The gate at the start of the game: asks for consent where the law wants it, tells every bridge the answer, and stops
// the game for good once the user-data service reports that the player's data has been deleted.
class NxPrivacyManager : public SingletonComponent<NxPrivacyManager> {
public:
    static inline engine::Event<> OnFirstGDPRPopupReadyToShow;
    static inline engine::Event<> OnPersonalDataDeletingDetect;

    static void DisableEngineAnalyticsOnLoad();

    // Calls back when the game may start; never, if the player's data has been deleted.
    void Initialize(engine::Action<PrivacyPluginResponse> callback);

    bool IsPrivacyButtonAvailable() const;
    // The player's own link to the terms, to be opened with ShowTerms. It is empty when they have no web page.
    void GetTermsAndPolicyURI(engine::Action<bool, const std::string&> callback);
    // Whether the back key closes the dialog of the terms. It calls nothing back as it closes them.
    enum class BackKey { Closes, IsIgnored };
    // In the browser, or for an empty link in a dialog. Calls back when the player has returned.
    void ShowTerms(const std::string& url, BackKey backKey, engine::Action<> onReturn = {});

protected:
    void Awake() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void FetchIdfa(engine::Action<> next);
    void CheckUserStatus(engine::Action<> next, bool isLimited);
    void CheckShowingPopup();
    void AskIfInEurope();

    void ShowFirstSystemPopup();
    void ShowTermsPopup();
    void ShowConsentPopup();
    void AnswerConsent(bool isGiven);

    void TriggerInitCallback(PrivacyPluginResponse response, bool consent);
    void SendStartPopupsAnalytics() const;
    void SendEvent(std::string_view name) const;
    void TriggerDataDeletingActions();

    void NxInternetReachabilityManager_OnInternetReachabilityChanged(engine::Reachability reachability);
    void NxFirebaseManager_OnInitialize();

    engine::Ref<UserDataClient> service;
    engine::Action<PrivacyPluginResponse> initCallback;
    engine::Action<> onNextFocus;
    bool isFirebaseAnalyticsInitialized = false;
    bool isDeletionShown = false;
};
