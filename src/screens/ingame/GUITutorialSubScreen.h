#pragma once

#include "engine/data/Enum.h"
#include "engine/scene/Component.h"

// The tutorial layer of the game screen: an arrow over the hole, and popups that show how to play.
class GUITutorialSubScreen : public engine::Component {
public:
    ENGINE_NESTED_ENUM(AnimatedTutorialType, None = 0, BitForceChoose = 1, ComeInHole = 2);

    // A popup has been closed.
    static inline engine::Event<AnimatedTutorialType> OnAnimatedTutorialPassed;

    void ShowAnimatedTutorial(AnimatedTutorialType type);
    void ShowHoleArrow(bool isEnabled);
    void UpdateHoleTarget(engine::Vector3 newPosition);
};
