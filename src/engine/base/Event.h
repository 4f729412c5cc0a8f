#pragma once

#include "engine/base/Action.h"
#include "engine/base/Log.h"

#include <vector>

namespace engine {

// The untyped part of an Event.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    bool HasListeners() const;
    void Clear();

protected:
    friend class Component;

    struct Handler {
        ActionBase action;
        // When set, a counter inside the action's owner: the subscription lasts while it keeps the value below.
        const std::uint32_t* lease = nullptr;
        std::uint32_t leaseValue = 0;
        std::uint32_t worldEpoch = 0;

        bool IsLive() const;
    };

    void AddHandler(const ActionBase& action, const std::uint32_t* lease);
    void RemoveHandler(const ActionBase& action);
    void DropEndedHandlers();

    std::vector<Handler> handlers;
    int raiseDepth = 0;
};

// An ordered list of handlers. It may be raised from within itself. A handler added during a raise waits for the
// next, one removed is skipped, and one that throws is logged without stopping the rest. A static event forgets its
// handlers when the world ends. Components subscribe with Listen.
template <class... Args>
class Event : public EventBase {
public:
    // Lasts until it is removed or its owner is gone. Adding a handler that is already there does nothing.
    void Add(const Action<Args...>& action) { AddHandler(action, nullptr); }
    void Remove(const Action<Args...>& action) { RemoveHandler(action); }

    void Raise(Args... args) {
        DropEndedHandlers();
        ++raiseDepth;
        for (std::size_t i = 0, count = handlers.size(); i < count; ++i) {
            if (!handlers[i].IsLive())
                continue;
            const ActionBase action = handlers[i].action; // the list may grow, and move, during the call
            RunGuarded([&] { action.Invoke<Args...>(args...); });
        }
        --raiseDepth;
    }
};

} // namespace engine
