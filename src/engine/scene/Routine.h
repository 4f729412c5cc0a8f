#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

// What a routine can co_await, besides another routine. Every wait lasts into the next frame at least, except that
// the end of the frame may be this frame's.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame };

    static Wait NextFrame() { return {Kind::NextFrame, 0}; }
    static Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame, 0}; }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}

    Kind kind;
    float seconds;
};

// A coroutine that a component runs with StartRoutine. Take parameters by value: they must outlast the first wait.
//     engine::Routine Signpost::Wobble(float seconds) {
//         isWobbling = true;
//         co_await engine::Wait::Seconds(seconds);
//         isWobbling = false;
//     }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) const noexcept {
                return finished.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame)
            frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().error)
            std::rethrow_exception(frame.promise().error);
    }

private:
    friend class RoutineRunner;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

// Names a started routine; harmless once that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    void Stop() const;

    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineRunner;

    explicit RoutineHandle(std::uint64_t id) : id(id) {}

    std::uint64_t id = 0;
};

} // namespace engine
