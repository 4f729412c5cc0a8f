/*
 * Opens the story's popup and keeps the caller's callback until the story is stopped.
 */
#include "progression/story/HistoryManager.h"

#include "progression/stats/StatsManager.h"
#include "ui/popups/GUIPopupManager.h"

using namespace engine;

void HistoryManager::RunHistory(Action<> callBack) {
    finishCallBack = std::move(callBack);
    isStoryShowing = true;
    GUIPopupManager::Instance()->ShowPopup(GUIPopupType::HistoryPopup);
}

void HistoryManager::StopHistory() {
    StatsManager::GameStats().IsStoryShowed.Set(true);
    isStoryShowing = false;
    // Emptied before it is called, so a callback that runs the story again keeps its new one.
    std::exchange(finishCallBack, {})();
}
