#pragma once

#include "engine/base/Action.h"
#include "engine/net/UrlLoader.h"
#include "engine/scene/Routine.h"

#include <functional>

// Runs routines for those who are no component, on a host that lasts as long as the game.
// What is done already calls `finished` before the start returns.
namespace AsyncOperationExtension {

engine::RoutineHandle StartRoutine(engine::Routine task, engine::Action<> finished = {});
// Asks now, and then once a frame.
engine::RoutineHandle StartRoutine(std::function<bool()> isDone, engine::Action<> finished);
engine::RoutineHandle StartRoutine(engine::UrlLoader request, engine::Action<> finished);

inline void StopRoutine(engine::RoutineHandle routine) {
    routine.Stop();
}

} // namespace AsyncOperationExtension
