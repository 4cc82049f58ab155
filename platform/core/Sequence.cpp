/*
 * Each awaiter stores the suspended coroutine, possibly a nested one, as the shared resume point,
 * then queues the owner and sequence id with the engine.
 */
#include "platform/core/Sequence.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace platform {

void NextFixedStep::await_suspend(coro::coroutine_handle<Sequence::promise_type> h) const {
    SequenceState& state = *h.promise().state;
    state.resumePoint = h;
    state.owner->engine().QueueFixedStepWaiter(*state.owner, state.id);
}

void NextFrame::await_suspend(coro::coroutine_handle<Sequence::promise_type> h) const {
    SequenceState& state = *h.promise().state;
    state.resumePoint = h;
    state.owner->engine().QueueFrameWaiter(*state.owner, state.id);
}

Sequence WaitFixedSteps(int steps) {
    // With zero or negative `steps` this ends without waiting for a step.
    for (int i = 0; i < steps; ++i) co_await NextFixedStep{};
}

}  // namespace platform
