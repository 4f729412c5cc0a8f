#pragma once

#include "core/tweens/Forward.h"
#include "ui/popups/GUIPopup.h"

#include <string>

class GUILayoutCell;
class HistoryAnimation;
enum class HistoryAnimationType : int;

// Plays the intro story. The back key always skips it; the close button is offered only on a replay.
class GUIHistoryPopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUIHistoryPopup>& fields);
    void Validate(engine::ContentCheck& check) const override;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    // The first time the story ends, this lets the start-up go on.
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

    // One more scene, from the first template of that kind; none when there is no such template.
    engine::Ref<HistoryAnimation> CreateStoryByType(HistoryAnimationType type);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void RunHistory();
    void PrepareAllScenes();
    engine::Ref<HistoryAnimation> AddScene(engine::Ref<HistoryAnimation> sceneTemplate);
    void Play();
    bool IsWholeHistoryComplete() const;
    void TryPlayNext();

    engine::Ref<GUIControl> closeButtonControls;
    std::vector<engine::Ref<HistoryAnimation>> hystoryAnimationsTemplates;
    engine::Ref<TweenColor> tweenColor;   // the story shows at its end state
    float delayAfterStoryFinished = 0.1f; // seconds
    engine::Ref<GUILayoutCell> rootCell;
    std::string musicAfterHistory;

    std::vector<engine::Ref<HistoryAnimation>> hystoryAnimations;
    bool isHidingStarted = false; // the fade-out has begun
    bool isClosing = false;
};
