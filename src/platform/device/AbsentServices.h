#pragma once

#include "engine/host/Application.h"
#include "platform/bridge/JavaClass.h"

// Parts of the bridge that only other hosts have anything behind.

struct NxCountryCodeRegister {
    static std::string LocalPlayerCountryCode() { return "BY"; }
};

struct NxSwipeHandlerManager {
    static void Update() {}
    static std::string PopHistory() { return {}; }
};

struct NxApplicationWebViewController {
    static void ShowUrlInApplication(std::string_view url, std::string_view /*title*/) {
        engine::Application::OpenUrl(url);
    }
};

struct NxRatePopupManager {
    static bool IsAvalaiblePopUp() { return false; }
    static void ShowPopUp() {}
};

struct NxSystemSharingManager {
    // The picture is a file's path or a texture.
    template <class Picture>
    static void Share(std::string_view /*text*/, const Picture& /*image*/, std::string_view /*url*/) {}
    static void Share(std::string_view /*text*/, const JavaBytes& /*imageBytes*/, int /*widthImage*/,
                      int /*heightImage*/, std::string_view /*url*/) {}
};
