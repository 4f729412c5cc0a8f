/*
 * Runs coroutines in steps. Start takes one up to its first wait at once, the wait records in the
 * executing entry which frame to resume and when, and ResumeWaiting or ResumeAtEndOfFrame later
 * picks it up from there. Waits and handles carry no runner, so they go through the shared one.
 * Ending a routine only clears its entry's owner; the entry and its coroutine frames are freed
 * once ResumeAtEndOfFrame has finished its pass.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/base/WorldLocal.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
WorldLocal<RoutineRunner> runner;
}

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    runner->Suspend(waiter, *this);
}

bool RoutineHandle::IsRunning() const {
    return runner->IsRunning(*this);
}

void RoutineHandle::Stop() const {
    runner->Stop(*this);
}

RoutineRunner& RoutineRunner::Current() {
    return *runner;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    const RoutineHandle handle(++lastId);
    // Read before the move below empties the routine; it is the first frame to resume.
    const std::coroutine_handle<> frame = routine.frame;
    ++owner.routineCount;
    Resume(*entries.emplace_back(std::make_unique<Entry>(Entry{handle, &owner, std::move(routine), frame})));
    return handle;
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return std::ranges::any_of(entries, [&](const auto& entry) { return entry->handle == handle && entry->owner; });
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (const auto& entry : entries)
        if (entry->handle == handle)
            End(*entry);
}

void RoutineRunner::StopAll(Component& owner) {
    for (std::size_t i = 0; i < entries.size() && owner.routineCount > 0; ++i)
        if (entries[i]->owner == &owner)
            End(*entries[i]);
}

void RoutineRunner::Suspend(std::coroutine_handle<> waiter, Wait wait) {
    executing->waiter = waiter;
    executing->waitKind = wait.kind;
    executing->waitFrame = Time::FrameCount();
    executing->wakeTime = (wait.kind == Wait::Kind::RealSeconds ? Time::RealElapsed() : Time::Elapsed()) + wait.seconds;
}

bool RoutineRunner::Entry::IsDue() const {
    constexpr double ROUNDING = 1e-6; // six ticks are a tenth of a second, whatever the last bits say
    // Seconds(0) gives a wakeTime of now, and this frame check is what still holds it until the
    // next frame.
    if (!owner || waitFrame == Time::FrameCount())
        return false;
    switch (waitKind) {
    case Wait::Kind::NextFrame: return true;
    case Wait::Kind::Seconds: return Time::Elapsed() + ROUNDING >= wakeTime;
    case Wait::Kind::RealSeconds: return Time::RealElapsed() + ROUNDING >= wakeTime;
    case Wait::Kind::EndOfFrame: return false;
    }
    return false;
}

void RoutineRunner::ResumeWaiting() {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i]->IsDue())
            Resume(*entries[i]);
}

void RoutineRunner::ResumeAtEndOfFrame() {
    // The count is fixed first, so a routine started during this pass that waits for EndOfFrame is
    // left for the next frame's pass.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i)
        if (entries[i]->owner && entries[i]->waitKind == Wait::Kind::EndOfFrame)
            Resume(*entries[i]);
    std::erase_if(entries, [](const auto& entry) { return !entry->owner; });
}

void RoutineRunner::Resume(Entry& entry) {
    // Nested when a routine starts another one: the outer entry must be back in executing before
    // its own next wait.
    Entry* const outer = std::exchange(executing, &entry);
    entry.waiter.resume();
    executing = outer;
    if (entry.routine.frame.done()) {
        End(entry);
        RunGuarded([&] { entry.routine.await_resume(); });
    }
}

void RoutineRunner::End(Entry& entry) {
    if (Component* owner = std::exchange(entry.owner, nullptr))
        --owner->routineCount;
}

} // namespace engine
