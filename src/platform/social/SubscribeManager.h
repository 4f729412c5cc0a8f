#pragma once

#include "core/singletons/SingletonComponent.h"

ENGINE_ENUM(InstagramLinkType, None = 0, FirstAccount = 1, SecondAccount = 2, MakerAccount = 3);

// The accounts that a player can follow for a free upgrade.
class SubscribeManager : public SingletonComponent<SubscribeManager> {
public:
    struct SubscribeLinkInfo {
        static void Describe(engine::Fields<SubscribeLinkInfo>& fields);

        InstagramLinkType type = InstagramLinkType::None;
        std::string link;
    };

    static void Describe(engine::Fields<SubscribeManager>& fields);

    // The player is back from an account's page.
    static inline engine::Event<> OnRewardReceived;

    // The first that is neither followed nor offered today; empty when there is none.
    std::string GetAvailableLink() const;
    bool IsSubscribeUpgradeAvailable() const { return !GetAvailableLink().empty(); }
    // Opens that link, counts it as followed and returns it.
    std::string GetSubscribe();

    static bool IsSubscribedOnLink(const std::string& link);
    static void SetSubscribedOnLink(const std::string& link);
    static bool IsOfferedLinkToday(const std::string& link);
    static void SetOfferedLinkToday(const std::string& link, bool state);
    void SetOfferedCurrentLink() const { SetOfferedLinkToday(GetAvailableLink(), true); }
    void SetSubscribedCurrentLink() const { SetSubscribedOnLink(GetAvailableLink()); }
    void ClearOfferedLink() const;

protected:
    void OnEnable() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    std::vector<SubscribeLinkInfo> subscribeLinksInfos; // in the order they are offered

    bool isSubscribeActivated = false;
};
