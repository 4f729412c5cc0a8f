/*
 * Shows the dialogs, cards and toasts that lie outside the game's own screens, and the subscribe
 * popup. A dialog view launches under a European locale and taps its answers in order, each once
 * its control appears.
 */
#include "autoplay/SavedGame.h"
#include "engine/host/ImmediateGui.h"
#include "platform/ads/NxIronSourceManager.h"
#include "platform/bridge/NxActivity.h"
#include "playtest/Stage.h"
#include "playtest/views/Views.h"
#include "ui/popups/GUIPopupManager.h"

using namespace engine;

namespace playtest {
namespace {

// A first launch in Europe, after these answers.
View Dialog(std::string name, std::vector<std::string> answers, Action<> then = {}) {
    const auto setUp = [answers = std::move(answers), then = std::move(then)](Stage& stage) {
        // The locale is set before the launch so that the game starts up under it.
        stage.Devices().platform.locale = "en_IE";
        stage.Launch();
        for (const std::string& answer : answers) {
            // A control can be tapped only once it has been drawn, so each answer is waited for.
            // With no answers the loop is skipped and the first dialog stays up.
            stage.RunUntil(answer, [&] { return ImmediateGui::FindControl(answer).has_value(); });
            stage.Tap(*ImmediateGui::FindControl(answer));
            stage.RunFor(0.5f);
        }
        then();
        stage.RunFor(1);
    };
    return {std::move(name), setUp};
}

void ShowSubscribe(Stage& stage) {
    autoplay::SavedGame().Store();
    stage.Launch();
    stage.RunFor(3);
    GUIPopupManager::Instance()->ShowPopup(GUIPopupType::Subscribe, {}, true);
    stage.RunFor(1.5f);
}

} // namespace

std::vector<View> HostViews() {
    return {
        Dialog("TermsDialog", {}),
        Dialog("TermsText", {"Terms of Use"}),
        Dialog("ConsentDialog", {"ACCEPT"}),
        Dialog("VideoCard", {"ACCEPT", "Deny"}, &NxIronSourceManager::ShowVideo),
        Dialog("Toast", {"ACCEPT", "Deny"}, [] { NxActivity::ShowToast("No web browser could be started."); }),
        {"Subscribe", &ShowSubscribe},
    };
}

} // namespace playtest
