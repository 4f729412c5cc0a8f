#pragma once

#include "core/singletons/SingletonComponent.h"

// Starts and ends the intro story, which its popup plays.
class HistoryManager : public SingletonComponent<HistoryManager> {
public:
    void RunHistory(engine::Action<> callBack);
    // Notes that the story has been seen, and then calls back.
    void StopHistory();
    bool IsStoryShowing() const { return isStoryShowing; }

private:
    bool isStoryShowing = false;
    engine::Action<> finishCallBack;
};
