#pragma once

#include "ui/popups/GUIPopup.h"

#include <string>

namespace engine {
class Skeleton;
}

// Celebrates the complete family, once. Only its button closes it.
class GUIGameFinishPopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUIGameFinishPopup>& fields);

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

protected:
    void OnEnable() override;

private:
    engine::Ref<spxUIItem> okButton;
};

// A dancer, which goes from one random clip to the next.
class GUIGameFinishPenguin : public engine::Component {
public:
    static void Describe(engine::Fields<GUIGameFinishPenguin>& fields);
    void Validate(engine::ContentCheck& check) const override;

protected:
    void OnEnable() override;
    void Start() override { Dance(); }

private:
    void Dance();

    engine::Ref<engine::Skeleton> animation;
    std::vector<std::string> animationsList;
};
