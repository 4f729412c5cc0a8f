/*
 * Merges overlapping questions about the location into one Java request. The list of waiting
 * callbacks is both the queue and the sign that a request is running; LocationReceived answers
 * them all and empties it.
 */
#include "platform/privacy/NxEeaLocationManager.h"

#include "platform/bridge/NxAndroidJavaCallback.h"
#include "platform/bridge/NxAndroidJavaSingletone.h"
#include "platform/privacy/NxPrivacySettings.h"

using namespace engine;

namespace {

using Java = NxAndroidJavaSingletone<NxEeaLocationManager>;

constexpr auto METHOD_REQUEST_LOCATION = "NxEEALocationManagerRequestLocation";
constexpr auto METHOD_IS_LOCATION_IN_EEA_OR_UKNOWN = "NxEEALocationManagerIsLocationInEEAOrUknown";
constexpr auto METHOD_IS_LOCATION_RECEIVED = "NxEEALocationManagerIsLocationReceived";

// A request is running while there are any.
WorldLocal<std::vector<Action<bool>>> requestCallbacks;

void LocationReceived(bool result) {
    // By index and by copy: a callback may ask again, and then gets this answer too.
    for (std::size_t i = 0; i < requestCallbacks->size(); ++i)
        RunGuarded([result, callback = (*requestCallbacks)[i]] { callback(result); });
    // Cleared only after the loop: until then the list is not empty, so a callback that asks again
    // joins it and starts no second request.
    requestCallbacks->clear();
}

} // namespace

void NxEeaLocationManager::RequestIsEeaLocation(Action<bool> callback) {
    // Read before the callback is added, as afterwards the list is never empty and no request
    // would ever start.
    const bool isRequestAvailable = requestCallbacks->empty();
    requestCallbacks->push_back(std::move(callback));
    if (!isRequestAvailable)
        return;
    const Ref<NxPrivacySettings> settings = NxPrivacySettings::Instance();
    Java::CallStatic(METHOD_REQUEST_LOCATION, {settings->PublisherId(), settings->MaxSecondsBeforeEeaLocationResponse(),
                                               NxAndroidJavaCallback::ProxyCallback(&LocationReceived)});
}

bool NxEeaLocationManager::IsLocationInEeaOrUnknown() {
    return Java::CallStatic<bool>(METHOD_IS_LOCATION_IN_EEA_OR_UKNOWN);
}

bool NxEeaLocationManager::IsLocationReceived() {
    return Java::CallStatic<bool>(METHOD_IS_LOCATION_RECEIVED);
}
