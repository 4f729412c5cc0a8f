/*
 * Chooses the next account link to offer, opens it and remembers it as followed. Two flags per
 * link live in the player preferences: followed, which nothing here clears, and offered, which is
 * cleared when days pass. GetSubscribe also sets a mark in memory, and the next return of focus
 * turns that mark into OnRewardReceived.
 */
#include "platform/social/SubscribeManager.h"

#include "core/CustomDebug.h"
#include "core/audio/AudioKeys.h"
#include "core/audio/SoundManager.h"
#include "engine/net/Http.h"
#include "platform/social/NxSharingManager.h"
#include "progression/stats/CommonStatistics.h"

using namespace engine;

namespace {

// A mark that the saved game keeps for each link.
struct LinkFlag {
    // An empty link reads as false, and the preferences are not asked.
    bool Get(const std::string& link) const {
        return IsUsable(link, "getting") && CustomPlayerPrefs::GetBool(keyPrefix + link);
    }

    void Set(const std::string& link, bool state) const {
        if (IsUsable(link, "setting"))
            CustomPlayerPrefs::SetBool(keyPrefix + link, state, true);
    }

    // Keeps the bare prefix from being used as a key, and logs which flag and operation met the
    // empty link.
    bool IsUsable(const std::string& link, std::string_view operation) const {
        if (link.empty())
            CustomDebug::LogFormat("{0} link is NULL on {1}!", {name, operation});
        return !link.empty();
    }

    const char* keyPrefix;
    const char* name;
};

// The prefixes are part of the saved keys. Changing one would make the game forget the flags
// stored under it.
constexpr LinkFlag SUBSCRIBED{"is_subscribed_link_prefix", "Subscribe"};
constexpr LinkFlag OFFERED{"is_offered_link_prefix", "Offered"};

} // namespace

void SubscribeManager::SubscribeLinkInfo::Describe(Fields<SubscribeLinkInfo>& fields) {
    fields.Add("type", &SubscribeLinkInfo::type);
    fields.Add("link", &SubscribeLinkInfo::link);
}

void SubscribeManager::Describe(Fields<SubscribeManager>& fields) {
    fields.Add("subscribeLinksInfos", &SubscribeManager::subscribeLinksInfos);
}

std::string SubscribeManager::GetAvailableLink() const {
    for (const SubscribeLinkInfo& info : subscribeLinksInfos)
        if (IsWebUrl(info.link) && !IsSubscribedOnLink(info.link) && !IsOfferedLinkToday(info.link))
            return info.link;
    return {};
}

std::string SubscribeManager::GetSubscribe() {
    SoundManager::Instance()->PlaySound(AudioKeys::BUTTON_PRESS);
    // Taken once and kept, because marking the link as followed makes GetAvailableLink move on to
    // another.
    std::string link = GetAvailableLink();
    if (link.empty()) {
        CustomDebug::Log("URL to subscribe is null!");
        return link;
    }
    // Set before the page opens, so that the mark is in place when focus comes back.
    isSubscribeActivated = true;
    NxSharingManager::OpenInstagramLink(link);
    SetSubscribedOnLink(link);
    return link;
}

bool SubscribeManager::IsSubscribedOnLink(const std::string& link) {
    return SUBSCRIBED.Get(link);
}

void SubscribeManager::SetSubscribedOnLink(const std::string& link) {
    SUBSCRIBED.Set(link, true);
}

bool SubscribeManager::IsOfferedLinkToday(const std::string& link) {
    return OFFERED.Get(link);
}

void SubscribeManager::SetOfferedLinkToday(const std::string& link, bool state) {
    OFFERED.Set(link, state);
}

// Works on links that were followed too, but those stay unavailable through their other flag.
void SubscribeManager::ClearOfferedLink() const {
    for (const SubscribeLinkInfo& info : subscribeLinksInfos)
        SetOfferedLinkToday(info.link, false);
}

void SubscribeManager::OnEnable() {
    Listen(CommonStatistics::OnDaysPassed, [this](int /*days*/) { ClearOfferedLink(); });
}

void SubscribeManager::OnApplicationFocus(bool hasFocus) {
    // The exchange takes the mark away, so one GetSubscribe raises the event at most once and
    // other returns to the game raise nothing. Losing focus does not reach the exchange and leaves
    // the mark set.
    if (hasFocus && std::exchange(isSubscribeActivated, false))
        OnRewardReceived.Raise();
}
