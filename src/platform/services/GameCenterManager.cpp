/*
 * Gives the game-service name only while the sign-in flag is set.
 */
#include "platform/services/GameCenterManager.h"

#include "platform/games/NxLocalUserGPGS.h"

std::string GameCenterManager::UserName() const {
    return isLogin ? NxLocalUserGPGS::Instance().userName : "";
}
