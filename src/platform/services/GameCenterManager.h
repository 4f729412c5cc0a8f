#pragma once

#include "core/singletons/SingletonComponent.h"

// The name that the player goes by on the device's game service. Nothing signs in so far.
class GameCenterManager : public SingletonComponent<GameCenterManager> {
public:
    bool IsLogin() const { return isLogin; }
    void SetIsLogin(bool isSignedIn) { isLogin = isSignedIn; }
    // Empty while signed out.
    std::string UserName() const;

private:
    bool isLogin = false;
};
