#pragma once
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/Coroutine.h"

namespace platform {

class Component;

/// Shared by a running sequence and the sequences it awaits: who owns it and where it
/// resumes next.
struct SequenceState {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    coro::coroutine_handle<> resumePoint;
    bool done = false;
};

/// A timed sequence: a coroutine owned by a component, started with
/// `Component::StartSequence`. It runs at once up to its first wait, then resumes on the
/// engine's clock. Awaiting another `Sequence` runs that one to its end first.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        SequenceState* state = nullptr;
        coro::coroutine_handle<> continuation;

        Sequence get_return_object() { return Sequence{coro::coroutine_handle<promise_type>::from_promise(*this)}; }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            coro::Transfer await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
                auto& promise = h.promise();
                if (promise.continuation) {
                    promise.state->resumePoint = promise.continuation;
                    return coro::TransferTo(promise.continuation);
                }
                promise.state->done = true;
                return coro::TransferTo(coro::noop_coroutine());
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Release();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Sequence() { Release(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle handle() const { return handle_; }

    // Awaiting a nested sequence: it inherits the caller's state and hands back on its end.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    coro::Transfer await_suspend(coro::coroutine_handle<P> caller) noexcept {
        auto& promise = handle_.promise();
        promise.state = caller.promise().state;
        promise.continuation = caller;
        promise.state->resumePoint = handle_;
        return coro::TransferTo(handle_);
    }
    void await_resume() const noexcept {}

private:
    void Release() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Resumes the sequence in the next fixed step, after that step's physics and contacts.
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<Sequence::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// Resumes the sequence in the next frame, after the frame hooks.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<Sequence::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// Waits the given number of fixed steps (each `NextFixedStep`).
Sequence WaitFixedSteps(int steps);

}  // namespace platform
