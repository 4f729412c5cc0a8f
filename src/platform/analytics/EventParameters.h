#pragma once

#include "platform/bridge/JavaClass.h"

// Keys and values, in the order they are sent.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

// Appends their count, their keys and their values; without any, 0 and two nulls.
JavaArguments WithParameters(JavaArguments args, const std::optional<EventParameters>& parameters);
