#pragma once

#include "engine/base/Action.h"

#include <string>

// The popups of hosts whose buttons call back by name. Ours are NxActivity's, so none of these is shown.
class NxSystemPopupManager {
public:
    using Text = std::string_view;

    static void ShowPopupWithoutButtons(Text /*title*/, Text /*message*/) {}
    static void HidePopupWithoutButtons() {}
    static void ShowPopUp(Text /*title*/, Text /*message*/, Text /*buttonTitle*/,
                          const engine::Action<>& /*callback*/) {}
    static void ShowPopUpWithTwoButtons(Text /*title*/, Text /*message*/, Text /*firstButtonTitle*/,
                                        Text /*secondButtonTitle*/, const engine::Action<>& /*firstButtonCallback*/,
                                        const engine::Action<>& /*secondButtonCallback*/, bool /*isVerticalLayout*/) {}

    // Localised.
    static std::string CheckText(Text value);
    // Keeps the callback, and answers the name under which PopUpManagerCallback runs it once; empty for none.
    static std::string CheckCallback(engine::Action<> callback);
    static void PopUpManagerCallback(const std::string& callbackName);
};
