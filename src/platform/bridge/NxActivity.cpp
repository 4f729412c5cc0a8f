/*
 * Forwards window requests to static Java methods and carries the visibility report back into a
 * C++ event. Handlers cross the bridge wrapped by ProxyCallback, which checks the values that Java
 * sends against the handler's parameters.
 */
#include "platform/bridge/NxActivity.h"

#include "core/CustomDebug.h"
#include "platform/bridge/NxAndroidJavaCallback.h"
#include "platform/bridge/NxAndroidJavaSingletone.h"

using namespace engine;
using NxAndroidJavaCallback::ProxyCallback;

namespace {

using Java = NxAndroidJavaSingletone<NxActivity>;

constexpr auto METHOD_DEBUG_ENABLE = "NxActivitySetDebugEnable";
constexpr auto METHOD_CALLBACK_CHANGE_VISIBLE_STATE = "NxActivitySetCallbackChangeVisibleState";
constexpr auto METHOD_SHOW_TOAST = "NxActivityShowToast";
constexpr auto METHOD_SHOW_POPUP = "NxActivityShowPopup";
constexpr auto METHOD_IS_NEED_TO_UPDATE = "NxActivityIsNeedToUpdate";

constexpr std::size_t BUTTON_SLOTS = 3;

} // namespace

Event<bool>& NxActivity::OnChangeVisibleState() {
    // A caller gets the event before it can add its listener, so the first one triggers the
    // registration. Calling this again without having added a listener registers again.
    if (!callbackChangeVisibleState.HasListeners())
        Java::CallStatic(METHOD_CALLBACK_CHANGE_VISIBLE_STATE, {ProxyCallback(&InvokeOnChangeVisibleState)});
    return callbackChangeVisibleState;
}

void NxActivity::InvokeOnChangeVisibleState(bool isVisible) {
    callbackChangeVisibleState.Raise(isVisible);
}

void NxActivity::SetDebugEnable(bool value) {
    Java::CallStatic(METHOD_DEBUG_ENABLE, {value});
}

void NxActivity::ShowToast(const std::string& text) {
    Java::CallStatic(METHOD_SHOW_TOAST, {text});
}

void NxActivity::ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                           const std::vector<NxAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton) {
    CustomDebug::Log("ShowPopup " + title + ": " + message);
    // Slots start as null, so a button that was not given reaches Java as a null label with a null
    // callback.
    JavaStrings labels(BUTTON_SLOTS);
    JavaArguments callbacks(BUTTON_SLOTS);
    for (const NxAndroidButtonOnPopup& button : buttons) {
        const auto slot = static_cast<std::size_t>(button.index);
        // Positive, Negative and Neutral are slots 0, 1 and 2. A negative index turns into a huge
        // unsigned number, so this one check keeps both ends within the vectors.
        if (slot >= BUTTON_SLOTS)
            continue;
        labels[slot] = button.label;
        callbacks[slot] = ProxyCallback(button.clickCallback);
    }
    Java::CallStatic(METHOD_SHOW_POPUP, {title, message, isCancelable, labels, callbacks[0], callbacks[1], callbacks[2],
                                         isBoldAcceptButton});
}

bool NxActivity::IsNeedUpdate() {
    return Java::CallStatic<bool>(METHOD_IS_NEED_TO_UPDATE);
}
