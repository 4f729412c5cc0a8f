#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

// Columns of buttons with which a developer tries out one bridge each. Each has a scene in content/scenes/bridges.

class TestAppsflyer : public engine::Component {
    void OnImmediateGui() override;
};

class TestFacebook : public engine::Component {
    void Start() override;
    void OnImmediateGui() override;
};

class TestIronSource : public engine::Component {
    void OnImmediateGui() override;
};

class TestTapdaq : public engine::Component {
    void OnImmediateGui() override;
};

class TestTapjoy : public engine::Component {
    void OnImmediateGui() override;
};

class TestVibration : public engine::Component {
    void Start() override;
    void OnImmediateGui() override;
};

class TestSharing : public engine::Component {
public:
    static void Describe(engine::Fields<TestSharing>& fields);

private:
    void OnEnable() override;
    void OnImmediateGui() override;

    bool NextButton(const std::string& text);
    void DrawMessenger(const std::string& heading, const std::string& name, const std::string& scheme);
    void DrawLog();

    // Fractions of the screen.
    float startWidth = 0.1f;
    float startHeight = 0.05f;
    float stepHeight = 0.08f;
    float buttonWidth = 0.8f;
    float buttonHeight = 0.06f;
    bool isOpenLog = false;

    float nextTop = 0;
    std::vector<std::string> debugLogs; // not yet seen in the window
    std::vector<std::string> logs;
};
