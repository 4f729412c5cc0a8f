#pragma once

#include "ui/screens/GUIScreen.h"

class GUITutorialSubScreen;

// What is shown over a match: the distance, the shots left and the way to the hole.
class GUIGameScreen : public GUIScreen {
public:
    engine::Ref<GUITutorialSubScreen> Tutorial();
    // In a fruit level, the count of fruits instead.
    void ShowDistanceBar(bool isShowNeeded, bool isTutorialShow = false);
};
