#pragma once

#include "engine/base/Event.h"

// The notice of low memory, which no host sends so far.
class NxMemoryWarningManager {
public:
    static void RegisterMemoryWarning(const engine::Action<>& callback) { OnMemoryWarning.Add(callback); }
    static void UnregisterMemoryWarning(const engine::Action<>& callback) { OnMemoryWarning.Remove(callback); }
    static void MemoryWarningCallback() { OnMemoryWarning.Raise(); }

private:
    static inline engine::Event<> OnMemoryWarning;
};
