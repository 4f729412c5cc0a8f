#include "ui/screens/GUILoadingScreen.h"

#include "engine/scene/SceneObject.h"
#include "ui/GUIManager.h"

using namespace engine;

namespace {

constexpr float SCREENS_Z_POSITION = -400; // before the first two popups, behind the switch plane

} // namespace

void GUILoadingScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    // Held in the transform's name, since a screen's own lock ends with its entrance.
    GUIManager::InputDisable(GetTransform());
    GetTransform()->SetLocalPosition({0, 0, SCREENS_Z_POSITION});
    GUIScreen::Show(onFinished, immediately, delay, callInvokes);
}

void GUILoadingScreen::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIManager::InputEnable(GetTransform());
    GUIScreen::Hide(onFinished, immediately, delay, callInvokes);
}
