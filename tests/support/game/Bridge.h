#pragma once

#include "standins/StandIns.h"
#include "standins/java/JavaHalf.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

// The latest calls to the Java half whose names hold the text, as in "NxActivityShowToast(Hello)". They are forgotten.
std::vector<std::string> TakeJavaCalls(std::string_view part = {});

// Instantiates these from templates/managers.
void AddManagers(std::initializer_list<std::string_view> names);

// Waits for a button of the host's dialogs, or of a debug panel, and taps it.
void TapControl(TestWorld& world, std::string_view text);
