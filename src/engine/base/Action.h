#pragma once

#include "engine/base/Object.h"

#include <array>
#include <cstring>
#include <memory>

namespace engine {

// The untyped part of an Action.
class ActionBase {
public:
    explicit operator bool() const { return thunk != nullptr; }
    // True when it belongs to an object that no longer exists.
    bool IsOrphaned() const { return owner.IsAssigned() && !owner; }
    const Handle& Owner() const { return owner; }

    // The same method of the same object, the same function, or copies of one lambda.
    bool operator==(const ActionBase& other) const {
        return target == other.target && owner == other.owner && method == other.method;
    }

protected:
    template <class... Args>
    friend class Action;
    template <class... Args>
    friend class Event;

    template <class... Args>
    void Invoke(Args... args) const {
        if (thunk && !IsOrphaned())
            reinterpret_cast<void (*)(const ActionBase&, Args...)>(thunk)(*this, static_cast<Args&&>(args)...);
    }

    void (*thunk)() = nullptr;
    void* target = nullptr;
    Handle owner;
    std::array<std::byte, 2 * sizeof(void*)> method{};
    std::shared_ptr<void> closure;
};

// A comparable callback. Calling an empty one, or one whose owner is gone, does nothing.
//     {this, &Signpost::Wobble}          a method; equal to any other made from the same pair
//     {this, [this] { Wobble(2); }}      a lambda that is dropped with its owner
//     [] { ... }, &Function              no owner: whatever it captures must outlive it
template <class... Args>
class Action : public ActionBase {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class Function>
    Action(Function function) requires(!std::is_base_of_v<ActionBase, Function> &&
                                       std::is_invocable_v<Function&, Args...>) {
        if constexpr (std::is_pointer_v<Function>) {
            std::memcpy(method.data(), &function, sizeof function);
            SetThunk([](const ActionBase& self, Args... args) { Stored<Function>(self)(args...); });
        } else {
            closure = std::make_shared<Function>(static_cast<Function&&>(function));
            target = closure.get();
            SetThunk([](const ActionBase& self, Args... args) {
                const std::shared_ptr<void> running = self.closure; // the call may overwrite this very action
                (*static_cast<Function*>(running.get()))(args...);
            });
        }
    }

    template <class Function>
    Action(Handle lambdaOwner, Function function) requires std::is_invocable_v<Function&, Args...>
        : Action(static_cast<Function&&>(function)) {
        owner = lambdaOwner;
    }

    // When T is not an Object nothing watches its lifetime: remove the action before the T goes.
    template <class T, class Method>
    Action(T* object, Method pointer) requires std::is_member_function_pointer_v<Method> {
        static_assert(sizeof pointer <= sizeof method);
        std::memcpy(method.data(), &pointer, sizeof pointer);
        target = object;
        if constexpr (std::is_base_of_v<Object, T>)
            owner = object;
        SetThunk([](const ActionBase& self, Args... args) {
            (static_cast<T*>(self.target)->*Stored<Method>(self))(args...);
        });
    }

    void operator()(Args... args) const { Invoke<Args...>(static_cast<Args&&>(args)...); }

private:
    void SetThunk(void (*typed)(const ActionBase&, Args...)) { thunk = reinterpret_cast<void (*)()>(typed); }

    template <class Pointer>
    static Pointer Stored(const ActionBase& self) {
        Pointer pointer;
        std::memcpy(&pointer, self.method.data(), sizeof pointer);
        return pointer;
    }
};

} // namespace engine
