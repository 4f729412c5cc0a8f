#pragma once

#include "engine/base/Event.h"

#include <string>
#include <vector>

struct NxAndroidButtonOnPopup {
    enum class ButtonIndex { Positive, Negative, Neutral };

    std::string label;
    engine::Action<> clickCallback;
    ButtonIndex index = ButtonIndex::Positive;
};

// The window that the game runs in, with the host's own dialogs and toasts.
class NxActivity {
public:
    // Whether the activity can be seen. The Java half is asked to report it while nobody listens yet.
    static engine::Event<bool>& OnChangeVisibleState();
    static void InvokeOnChangeVisibleState(bool isVisible);

    static void SetDebugEnable(bool value);
    static void ShowToast(const std::string& text);
    // Of two buttons with one index the later is shown.
    static void ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                          const std::vector<NxAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton);
    static bool IsNeedUpdate();

private:
    static inline engine::Event<bool> callbackChangeVisibleState;
};
