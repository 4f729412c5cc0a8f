#pragma once

#include "ui/screens/GUIScreen.h"

// The cover for work that takes a while. Input is locked for as long as it is up.
class GUILoadingScreen : public GUIScreen {
public:
    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
};
