#pragma once

#include "engine/data/Enum.h"

#include <string>

// What the game asks about the machine it runs on.
namespace DeviceInfo {

ENGINE_ENUM(PerformanceClass, TooLow, iPhone4, iPhone4S, iPad3, iPad4, iPhone5, High);

constexpr int LIMIT_PROCESSOR_MHZ = 1400;
constexpr int LIMIT_RAM_MB = 1000;
constexpr int LIMIT_PROCESSOR_CORES = 4;

std::string UUID();
std::string OperationSystemVersion();
// TooLow or High.
PerformanceClass CurrentClass();

} // namespace DeviceInfo
