#include "app/classes/Classes.h"
#include "standins/StandIns.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// Lets every test of the game load content that names the game's classes, and reach the stand-ins.
class GameClasses final : public testing::Environment {
    void SetUp() override {
        RegisterGameClasses();
        TestWorld::onWorldBegun = &standins::Install;
    }
};

[[maybe_unused]] const testing::Environment* const environment = testing::AddGlobalTestEnvironment(new GameClasses);

} // namespace
