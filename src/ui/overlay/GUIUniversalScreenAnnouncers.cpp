// A banner enters, holds and leaves; both movements are a Show of its control, along different curves.

#include "core/CustomDebug.h"
#include "core/tweens/Tweener.h"
#include "engine/time/Time.h"
#include "progression/stats/StatsManager.h"
#include "ui/overlay/GUIUniversalScreen.h"

#include <algorithm>

using namespace engine;

void GUIUniversalScreen::Start() {
    // A banner can be announced before Start runs, since OnEnable already listens. Its control
    // must stay active while the others are switched off.
    const Ref<GUIControl> showing = lastAnnouncerControlInfo ? lastAnnouncerControlInfo->control : nullptr;
    for (const AnnouncerControlInfo& banner : announcersControlsInfos)
        if (banner.control && banner.control != showing)
            banner.control->Owner()->SetActive(false);
}

void GUIUniversalScreen::ShowAnnouncer(AnnouncerType type) {
    const auto banner = std::ranges::find(announcersControlsInfos, type, [](auto& entry) { return entry.info.type; });
    if (banner == announcersControlsInfos.end())
        return;
    if (lastAnnouncerControlInfo) {
        const AnnouncerInfo& showing = lastAnnouncerControlInfo->info;
        // A lower priority is dropped along with its reward. With priority 2 showing, a 1 is lost,
        // while a 2 or 3 waits in the queue; even a higher one does not interrupt.
        if (banner->info.priority < showing.priority)
            return;
        // Repeating the banner on screen restarts its hold and pays no second reward. Once it is
        // leaving, the repeat is queued like any other.
        if (type == showing.type && announcerPhase != AnnouncerPhase::Exit) {
            currentDelayTime = 0;
            return;
        }
    }
    announcerInfosQueue.push_back(*banner);
    TryShowNextAnnouncer();
}

void GUIUniversalScreen::TryShowNextAnnouncer() {
    // Goes on past entries without a control until one banner is on screen or the queue is empty.
    while (!lastAnnouncerControlInfo && !announcerInfosQueue.empty()) {
        // Copied, since pop_front destroys the queue's element.
        const AnnouncerControlInfo banner = announcerInfosQueue.front();
        announcerInfosQueue.pop_front();
        if (!banner.control) {
            CustomDebug::Log("Cant find announcer control with type : " + EnumName(banner.info.type));
            continue;
        }
        lastAnnouncerControlInfo = banner;
        // Must follow the assignment above, which is what makes UpdateSwipeHelp withdraw the hint.
        UpdateSwipeHelp();
        PlayAnnouncerPhase(AnnouncerPhase::Entrance, {this, [this](Ref<GUIControl>) {
                                                          // EndAnnouncers can start the exit during the
                                                          // entrance; a late entrance callback must not turn
                                                          // that exit back into a hold.
                                                          if (announcerPhase == AnnouncerPhase::Entrance)
                                                              announcerPhase = AnnouncerPhase::Hold;
                                                      }});
        StatsManager::CommonStats().AddCoins(static_cast<float>(banner.info.reward));
    }
}

void GUIUniversalScreen::Update() {
    if (!lastAnnouncerControlInfo || announcerPhase != AnnouncerPhase::Hold)
        return;
    currentDelayTime += Time::DeltaTime();
    // A middleDuration of 0 ends the hold on the first update with a positive time step.
    if (currentDelayTime > lastAnnouncerControlInfo->info.middleDuration)
        PlayAnnouncerExit();
}

void GUIUniversalScreen::PlayAnnouncerExit() {
    PlayAnnouncerPhase(AnnouncerPhase::Exit, {this, [this](Ref<GUIControl>) { FinishAnnouncer(); }});
}

// The menu's banners praise a purchase or greet a landscape: they leave with the menu instead of crossing into the
// match, and those still waiting are dropped, though not the coins that they would have brought.
void GUIUniversalScreen::EndAnnouncers() {
    // The banner on screen was paid when it entered, so only the waiting ones are paid here.
    for (const AnnouncerControlInfo& banner : announcerInfosQueue)
        StatsManager::CommonStats().AddCoins(static_cast<float>(banner.info.reward));
    announcerInfosQueue.clear();
    if (lastAnnouncerControlInfo && announcerPhase != AnnouncerPhase::Exit)
        PlayAnnouncerExit();
}

void GUIUniversalScreen::PlayAnnouncerPhase(AnnouncerPhase phase, Callback onFinished) {
    // A copy, so control and info outlast a reset of lastAnnouncerControlInfo by the callback.
    const auto [control, info] = *lastAnnouncerControlInfo;
    const bool isEntrance = phase == AnnouncerPhase::Entrance;
    announcerPhase = phase;
    currentDelayTime = 0;
    control->SetTweensCurve(isEntrance ? idleCurve : finalCurve,
                            isEntrance ? info.initialDuration : info.finalDuration);
    // The delay stays in the control's tweens, so the exit has to set it back to 0 or it would
    // wait as the entrance did.
    for (TweenData& entry : control->TweensData())
        entry.showDelay = isEntrance ? info.announcerShowDelay : 0;
    control->Show(std::move(onFinished));
}

void GUIUniversalScreen::FinishAnnouncer() {
    lastAnnouncerControlInfo->control->Owner()->SetActive(false);
    // Reset before the next call, whose loop runs only while no banner is set.
    lastAnnouncerControlInfo.reset();
    TryShowNextAnnouncer();
    // Comes last, so that the hint does not return between two queued banners.
    UpdateSwipeHelp();
}

void GUIUniversalScreen::ShowSwipeHelp(bool isEnabled) {
    isSwipeHelpWanted = isEnabled;
    UpdateSwipeHelp();
}

void GUIUniversalScreen::UpdateSwipeHelp() {
    const bool isShown = isSwipeHelpWanted && !lastAnnouncerControlInfo;
    // The animation starts only when the result changes; repeated calls with the same outcome do
    // nothing.
    if (std::exchange(isSwipeHelpShown, isShown) != isShown)
        EnableTutorialAnimation(swipeToStartControl, isShown, false);
}
