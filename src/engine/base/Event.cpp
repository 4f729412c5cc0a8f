/*
 * Holds the subscriptions and decides which still count. Raise walks the list by index, so a
 * removal only blanks the action; the entry itself is erased by a later add or raise that starts
 * at depth 0.
 */
#include "engine/base/Event.h"

#include "engine/base/WorldLocal.h"

#include <algorithm>

namespace engine {

bool EventBase::Handler::IsLive() const {
    // The lease lives in the owner, so the owner is tested first.
    return action && !action.IsOrphaned() && (!lease || *lease == leaseValue) && worldEpoch == WorldState::Epoch();
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(handlers, &Handler::IsLive);
}

void EventBase::Clear() {
    for (Handler& handler : handlers)
        handler.action = {};
}

void EventBase::AddHandler(const ActionBase& action, const std::uint32_t* lease) {
    DropEndedHandlers();
    // Ended handlers can still be listed during a raise; skipping them lets the same action
    // subscribe again.
    const auto isSame = [&](const Handler& handler) { return handler.IsLive() && handler.action == action; };
    // The counter is copied now, so any later change to it ends this subscription.
    if (action && std::ranges::none_of(handlers, isSame))
        handlers.push_back({action, lease, lease ? *lease : 0, WorldState::Epoch()});
}

void EventBase::RemoveHandler(const ActionBase& action) {
    for (Handler& handler : handlers)
        if (handler.action == action)
            handler.action = {};
}

void EventBase::DropEndedHandlers() {
    if (raiseDepth == 0)
        std::erase_if(handlers, [](const Handler& handler) { return !handler.IsLive(); });
}

} // namespace engine
