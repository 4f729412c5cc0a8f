// The steps of a frame, and the host's notifications.

#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

void Scene::TidyRunning() {
    if (!hasGaps && !hasNewcomers)
        return;
    // Safe only between walks, since it shifts the slots that ForEachStarted goes through by
    // index.
    std::erase(running, nullptr);
    // An insertion sort: it is stable, allocates nothing, and the list is in order but for a few newcomers.
    const auto order = [](const Component* component) { return component->UpdateOrder(); };
    // With orders 0, 0, 5, 0 the last is below the 5, upper_bound finds the place behind the equal
    // ones, and the rotation gives 0, 0, 0, 5. Gaps alone leave the order intact, so then the sort
    // is skipped.
    for (auto next = running.begin(); hasNewcomers && next != running.end(); ++next)
        if (next != running.begin() && order(*next) < order(next[-1]))
            std::rotate(std::ranges::upper_bound(running.begin(), next, order(*next), {}, order), next, next + 1);
    // EnableOrDisable clears a slot through runningIndex, so it must match again after the moves.
    for (std::uint32_t i = 0; i < running.size(); ++i)
        running[i]->runningIndex = i;
    hasGaps = hasNewcomers = false;
}

void Scene::RunStarts() {
    // Start may enable further components, which join the list and are started in this same pass.
    for (std::size_t i = 0; i < waitingToStart.size(); ++i) {
        Component* component = waitingToStart[i].Get();
        // A component disabled before its turn is dropped unstarted; enabling it again puts it
        // back on the list.
        if (component && component->isRunning && !std::exchange(component->hasStarted, true))
            RunGuarded([&] { component->Start(); });
    }
    waitingToStart.clear();
}

template <class Hook>
void Scene::ForEachStarted(Hook hook) {
    RunStarts();
    TidyRunning();
    // Components that a hook enables are appended behind count and wait for the next walk; those
    // it disables become null and are skipped.
    for (std::size_t i = 0, count = running.size(); i < count; ++i)
        if (Component* component = running[i])
            RunGuarded([&] { hook(*component); });
}

void Scene::RunUpdates() {
    ForEachStarted([](Component& component) { component.Update(); });
}

void Scene::RunAnimations() {
    ForEachStarted([](Component& component) { component.Animate(); });
}

void Scene::RunLateUpdates() {
    ForEachStarted([](Component& component) { component.LateUpdate(); });
}

void Scene::RunImmediateGui() {
    ForEachStarted([](Component& component) { component.OnImmediateGui(); });
}

// A commit may call for others, as when a label resizes its backing. One that keeps asking waits for the next frame.
void Scene::RunCommits() {
    constexpr int MOST_ROUNDS = 8;
    for (int round = 0; round < MOST_ROUNDS && !waitingToCommit.empty(); ++round) {
        // A round walks its own list, so what is added to waitingToCommit meanwhile cannot disturb
        // it and makes up the next round.
        committing.swap(waitingToCommit);
        for (const Ref<Component>& component : committing) {
            if (!component)
                continue;
            component->isCommitRequested = false;
            RunGuarded([&] { component->Commit(); });
        }
        committing.clear();
    }
}

template <class Hook>
void Scene::Notify(Hook hook) {
    // A copy, because hooks may change running. Nothing is started or sorted first, so a listener
    // may not have had its Start yet.
    const std::vector<Ref<Component>> listeners(running.begin(), running.end());
    for (const Ref<Component>& component : listeners)
        if (component && component->isRunning)
            RunGuarded([&] { hook(*component); });
}

void Scene::NotifyPause(bool isPaused) {
    Notify([=](Component& component) { component.OnApplicationPause(isPaused); });
}

void Scene::NotifyFocus(bool hasFocus) {
    Notify([=](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Scene::NotifyQuit() {
    Notify([](Component& component) { component.OnApplicationQuit(); });
}

} // namespace engine
