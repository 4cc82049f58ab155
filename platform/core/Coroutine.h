#pragma once
// One place that picks the coroutine header: libc++ 14 (the browser toolchain) only has
// the experimental one.
#if __has_include(<coroutine>) && !defined(BRICKLIGHT_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace platform::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace platform::coro
#else
#include <experimental/coroutine>
namespace platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace platform::coro
#endif

namespace platform::coro {
// Handing over from one coroutine to the next (`return TransferTo(next);` in await_suspend).
// Symmetric transfer returns the next handle and compiles to a tail call, which WebAssembly
// without its tail-call feature (older phone browsers) does not have; there the next coroutine
// is resumed from inside await_suspend instead, one stack frame deeper per nested sequence. Not
// inlined: the compiler would turn a resume right before the coroutine's return into a tail call.
#if defined(BRICKLIGHT_NO_SYMMETRIC_TRANSFER) || (defined(__wasm__) && !defined(__wasm_tail_call__))
using Transfer = void;
[[gnu::noinline]] inline void TransferTo(coroutine_handle<> next) noexcept { next.resume(); }
#else
using Transfer = coroutine_handle<>;
inline coroutine_handle<> TransferTo(coroutine_handle<> next) noexcept { return next; }
#endif
}  // namespace platform::coro
