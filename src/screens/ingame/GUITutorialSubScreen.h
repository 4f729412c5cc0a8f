#pragma once

#include "engine/data/Enum.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "flight/aiming/ControlType.h"

#include <string>
#include <vector>

namespace engine {
class Skeleton;
}
class GUIControl;
class GUILayoutCell;
class spxTextMesh;
class spxUIItem;

// The tutorial layer of the game screen: an arrow over the hole, and popups that show how to play.
class GUITutorialSubScreen : public engine::Component {
public:
    ENGINE_NESTED_ENUM(AnimatedTutorialType, None = 0, BitForceChoose = 1, ComeInHole = 2);

    // One lesson.
    struct AnimationTutorContainer {
        static void Describe(engine::Fields<AnimationTutorContainer>& fields);

        AnimatedTutorialType type = AnimatedTutorialType::None;
        std::string animationName;
        std::string text;         // on the close button
        float allowSkipDelay = 0; // seconds before that button appears
        std::string caption;      // under the animation
    };

    // The lessons for one way of aiming.
    struct TutorialPopupSettings {
        static void Describe(engine::Fields<TutorialPopupSettings>& fields);

        ControlType controlType = ControlType::None;
        std::vector<AnimationTutorContainer> animationsByType;
    };

    static void Describe(engine::Fields<GUITutorialSubScreen>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // A popup has been closed.
    static inline engine::Event<AnimatedTutorialType> OnAnimatedTutorialPassed;

    void Initialize(engine::Ref<GUILayoutCell> parentCell);

    // While a popup is open, the lesson waits for it to close.
    void ShowAnimatedTutorial(AnimatedTutorialType type);
    bool IsShowedPopup() const { return isShowedPopup; }

    void ShowHoleArrow(bool isEnabled);
    void UpdateHoleTarget(engine::Vector3 newPosition);

protected:
    void OnEnable() override;

private:
    const AnimationTutorContainer* FindLesson(AnimatedTutorialType type) const;
    void ShowPopup(AnimatedTutorialType type, bool withShowOpacity);
    void ShowCloseButton();
    void HidePopup();
    void CloseAnimatedTutorialButton_OnClick();

    engine::Ref<engine::SceneObject> rootLayouter;
    engine::Ref<GUIControl> animatedScaleTutorialControl;   // the panel
    engine::Ref<GUIControl> animatedOpacityTutorialControl; // the dimmer behind it
    engine::Ref<GUIControl> closeButtonControl;
    engine::Ref<spxUIItem> closeAnimatedTutorialButton;
    engine::Ref<spxTextMesh> closeLabel;
    engine::Ref<spxTextMesh> captionLabel;
    engine::Ref<engine::Skeleton> animationSkeleton;
    std::vector<TutorialPopupSettings> tutorialPopupSettings;

    engine::Ref<engine::Transform> holeArrowTransform;
    engine::Ref<engine::Skeleton> holeTargetAnimation;
    std::string targetAnimationAppearName;
    std::string targetAnimationIdleName;

    std::vector<AnimatedTutorialType> tutorialPopups; // waiting, the oldest first
    AnimatedTutorialType currentAnimatedTutorial = AnimatedTutorialType::None;
    bool isShowedPopup = false;
};
