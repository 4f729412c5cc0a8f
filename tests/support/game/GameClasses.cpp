#include "app/classes/Classes.h"

#include <gtest/gtest.h>

namespace {

// Lets every test of the game load content that names the game's classes.
class GameClasses final : public testing::Environment {
    void SetUp() override { RegisterGameClasses(); }
};

[[maybe_unused]] const testing::Environment* const environment = testing::AddGlobalTestEnvironment(new GameClasses);

} // namespace
