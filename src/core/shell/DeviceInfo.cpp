#include "core/shell/DeviceInfo.h"

#include "engine/host/Application.h"

using namespace engine;

std::string DeviceInfo::UUID() {
    return Application::DeviceIdentifier();
}

std::string DeviceInfo::OperationSystemVersion() {
    return Application::GetMachine().systemVersion;
}

DeviceInfo::PerformanceClass DeviceInfo::CurrentClass() {
    const Machine machine = Application::GetMachine();
    const bool isTooLow = machine.processorMhz < LIMIT_PROCESSOR_MHZ || machine.memoryMb < LIMIT_RAM_MB ||
                          machine.processorCount < LIMIT_PROCESSOR_CORES;
    return isTooLow ? PerformanceClass::TooLow : PerformanceClass::High;
}
