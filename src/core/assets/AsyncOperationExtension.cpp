/*
 * Gives code outside components a way to run routines, by starting them on one shared component
 * that is created on first use. A predicate or a request is first turned into a polling routine,
 * so every start ends in the same overload.
 */
#include "core/assets/AsyncOperationExtension.h"

#include "engine/base/WorldLocal.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace AsyncOperationExtension {
namespace {

class AsyncOperationBehaviour : public Component {};

WorldLocal<Ref<AsyncOperationBehaviour>> behaviour;

Routine Then(Routine task, Action<> finished) {
    co_await task;
    finished();
}

Routine Until(std::function<bool()> isDone) {
    while (!isDone())
        co_await Wait::NextFrame();
}

} // namespace

RoutineHandle StartRoutine(Routine task, Action<> finished) {
    Ref<AsyncOperationBehaviour>& host = *behaviour;
    // A host that was assigned once is not replaced; if it is gone or disabled, the start is
    // dropped and `finished` is not called.
    if (!host.IsAssigned())
        host = SceneObject::Create("AsyncOperationBehaviour")->AddComponent<AsyncOperationBehaviour>();
    if (!host || !host->IsActiveAndEnabled())
        return {}; // the game is ending
    return host->StartRoutine(Then(std::move(task), std::move(finished)));
}

RoutineHandle StartRoutine(std::function<bool()> isDone, Action<> finished) {
    return StartRoutine(Until(std::move(isDone)), std::move(finished));
}

RoutineHandle StartRoutine(UrlLoader request, Action<> finished) {
    return StartRoutine([request = std::move(request)] { return request.IsDone(); }, std::move(finished));
}

} // namespace AsyncOperationExtension
