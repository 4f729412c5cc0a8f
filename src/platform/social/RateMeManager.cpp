/*
 * Keeps a stored flag that says whether to ask for a rating. Opening the store page clears it, and
 * a change of the application's version sets it again.
 */
#include "platform/social/RateMeManager.h"

#include "core/preferences/CustomPlayerPrefs.h"
#include "core/shell/GameManager.h"
#include "engine/host/Application.h"

using namespace engine;

namespace {

constexpr auto AVAILABLE_KEY = "is_rate_me_available";

} // namespace

void RateMeManager::Describe(Fields<RateMeManager>& fields) {
    fields.Add("rateMeAddress", &RateMeManager::rateMeAddress);
}

bool RateMeManager::IsRateMeAvailable() const {
    // A flag that was never stored counts as true, so a new player can be asked.
    return !rateMeAddress.empty() && CustomPlayerPrefs::GetBool(AVAILABLE_KEY, true);
}

void RateMeManager::SetIsRateMeAvailable(bool isAvailable) {
    CustomPlayerPrefs::SetBool(AVAILABLE_KEY, isAvailable);
}

void RateMeManager::RateAppAction(const Action<>& callback) {
    Application::OpenUrl(rateMeAddress);
    SetIsRateMeAvailable(false);
    callback();
}

void RateMeManager::OnEnable() {
    Listen(GameManager::OnApplicationVersionChanged, [this] { SetIsRateMeAvailable(true); });
}
