#pragma once

#include "engine/base/Action.h"
#include "platform/games/NativeRecords.h"

// A player of the device's game service.
struct NxUserProfileGPGS {
    void CopyFields(const NxNativeUserProfile& profile);

    std::string id;
    std::string userName;
    bool isFriend = false;
    int state = 0; // online
};

// The one who is playing.
class NxLocalUserGPGS : public NxUserProfileGPGS {
public:
    static NxLocalUserGPGS& Instance();

    bool Authenticated() const;
    bool Underage() const;
    // Signing in fills in the profile.
    void Authenticate(engine::Action<bool> callback);

    [[noreturn]] void Authenticate(const engine::Action<bool, const std::string&>&) { ThrowNotImplemented(); }
    [[noreturn]] std::vector<NxUserProfileGPGS> Friends() const { ThrowNotImplemented(); }
    [[noreturn]] void LoadFriends(const engine::Action<bool>&) { ThrowNotImplemented(); }
};
