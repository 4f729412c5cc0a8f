#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Keeps the world's started routines, and resumes them in the order they were started.
class RoutineRunner {
public:
    static RoutineRunner& Current();

    RoutineHandle Start(Component& owner, Routine routine);
    bool IsRunning(RoutineHandle handle) const;
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);

    // Called from inside the executing routine.
    void Suspend(std::coroutine_handle<> waiter, Wait wait);

    void ResumeWaiting();
    void ResumeAtEndOfFrame();

private:
    struct Entry {
        RoutineHandle handle;
        Component* owner; // null once it has ended: its frame may still be executing, so it is freed later
        Routine routine;
        std::coroutine_handle<> waiter; // the innermost frame
        Wait::Kind waitKind = Wait::Kind::NextFrame;
        std::int64_t waitFrame = 0;
        double wakeTime = 0;

        bool IsDue() const;
    };

    void Resume(Entry& entry);
    static void End(Entry& entry);

    std::vector<std::unique_ptr<Entry>> entries;
    Entry* executing = nullptr;
    std::uint64_t lastId = 0;
};

} // namespace engine
