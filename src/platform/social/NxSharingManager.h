#pragma once

#include "engine/base/Event.h"
#include "platform/bridge/JavaClass.h"

// The bridge to the share sheet, and to the app that shows the accounts a player can follow.
class NxSharingManager {
public:
    // The number is always 0.
    static inline engine::Event<int> OnShareComplete;
    static inline engine::Event<int> OnShareDismiss;
    static inline engine::Event<bool> OnSeriveOpened;

    static void Initialize();

    static void OpenInstagramLink(const std::string& link);
    static bool AvaliableService(std::string_view scheme);
    // Opens an available service. The answer is false either way.
    static bool OpenService(const std::string& scheme);

    static void ShareAll(const std::string& text, const std::string& link);
    static void ShareAll(const std::string& text, const std::string& link, const JavaBytes& image);
    // The share sheet can neither be aimed at one app nor be closed from here.
    static void ShareService(std::string_view /*activity*/, std::string_view /*text*/, std::string_view /*link*/) {}
    static void DismissSharingViewController() {}
};
