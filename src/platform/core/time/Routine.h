#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

// What a suspended routine waits for; the scheduler keeps when it is due.
struct RoutineWait {
    enum class Kind { None, Seconds, Frame, Condition };
    Kind kind = Kind::None;
    double seconds = 0;
    std::function<bool()> condition;
};

// A timed routine: a C++20 coroutine owned by a behaviour and resumed by the Scheduler.
//   Routine lateStart() { co_await waitSeconds(3); ... }
// Never keep a raw reference to another object across a co_await: go through a Handle.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Game-time seconds; stalls while the time scale is 0.
inline detail::WaitAwaiter waitSeconds(double seconds) {
    return {RoutineWait{RoutineWait::Kind::Seconds, seconds, {}}};
}
// Resumes in the next frame in which routines run.
inline detail::WaitAwaiter nextFrame() { return {RoutineWait{RoutineWait::Kind::Frame, 0, {}}}; }
// Checked once a frame, at the routines' point of the frame.
inline detail::WaitAwaiter waitUntil(std::function<bool()> condition) {
    return {RoutineWait{RoutineWait::Kind::Condition, 0, std::move(condition)}};
}
// Anything with isDone(): a scene load, an HTTP request.
template <class Request>
detail::WaitAwaiter untilDone(std::shared_ptr<Request> request) {
    return waitUntil([request = std::move(request)] { return request->isDone(); });
}

}  // namespace platform
