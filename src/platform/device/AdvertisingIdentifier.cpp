/*
 * Asks Java for the identifier and packs the three values of its answer into one struct.
 */
#include "platform/device/AdvertisingIdentifier.h"

#include "platform/bridge/NxAndroidJavaCallback.h"
#include "platform/bridge/NxAndroidJavaSingletone.h"

using namespace engine;

void AdvertisingIdentifier::Request(Action<const AdvertisingIdentifier&> callback) {
    // ProxyCallback deduces the expected values from this Action type, which a bare lambda would
    // not allow. Java must answer with a string, a bool and a string, in that order.
    const Action<const std::string&, bool, const std::string&> onAnswer =
        [callback = std::move(callback)](const std::string& identifier, bool isTrackingEnabled,
                                         const std::string& error) {
            // The struct is a temporary, so the callback must copy what it keeps.
            callback({identifier, isTrackingEnabled, error});
        };
    NxAndroidJavaSingletone<AdvertisingIdentifier>::CallStatic("AdvertisingIdentifierRequest",
                                                               {NxAndroidJavaCallback::ProxyCallback(onAnswer)});
}
