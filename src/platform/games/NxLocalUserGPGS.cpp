/*
 * Signs the player in through the Java half and keeps the resulting profile. Sign-in state and age
 * status are asked of Java at each call, while id and user name are copies taken at sign-in.
 */
#include "platform/games/NxLocalUserGPGS.h"

#include "core/json/JsonConvert.h"
#include "engine/base/WorldLocal.h"
#include "platform/bridge/NxAndroidJavaCallback.h"

using namespace engine;

namespace {

WorldLocal<NxLocalUserGPGS> instance;

JavaClass Java() {
    return {"NxSocialGPGS", "NxLocalUserGPGS"};
}

} // namespace

// The shown name is taken, not the record's separate name field.
void NxUserProfileGPGS::CopyFields(const NxNativeUserProfile& profile) {
    id = profile.id;
    userName = profile.displayName;
}

NxLocalUserGPGS& NxLocalUserGPGS::Instance() {
    return *instance;
}

bool NxLocalUserGPGS::Authenticated() const {
    return Java().CallStatic<bool>("NxLocalUserGPGSIsAuthenticated");
}

bool NxLocalUserGPGS::Underage() const {
    return Java().CallStatic<bool>("NxLocalUserGPGSIsUnderage");
}

void NxLocalUserGPGS::Authenticate(Action<bool> callback) {
    const Action<bool> onAnswer = [this, callback = std::move(callback)](bool isSuccess) {
        if (isSuccess) {
            const auto json = Java().CallStatic<std::string>("NxLocalUserGPGSGetCurrentPlayerJSON");
            // A profile that cannot be read leaves the old one in place, and the callback still
            // gets true, since the sign-in itself worked.
            if (const auto profile = JsonConvert::TryDeserializeObject<NxNativeUserProfile>(json))
                CopyFields(*profile);
        }
        // Called after the copy, so the callback can already read the new id and name.
        callback(isSuccess);
    };
    Java().CallStatic("NxLocalUserGPGSAuthenticate", {NxAndroidJavaCallback::ProxyCallback(onAnswer)});
}
