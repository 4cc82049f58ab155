#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// A multicast notification without arguments. Handlers run synchronously, in
/// subscription order: a handler removed during a raise is not called afterwards, one added
/// during a raise waits for the next raise.
class Event {
public:
    using Handler = std::function<void()>;
    using Token = std::uint64_t;

private:
    // Handlers stay in token order, so a removal finds its own by binary search. A removed
    // handler leaves an empty slot, squeezed out once empty slots are half of them and no raise
    // is walking the list: many listeners coming and going (shots, coins) stay cheap.
    struct State {
        std::vector<std::pair<Token, std::shared_ptr<Handler>>> handlers;
        std::size_t removed = 0;
        int raising = 0;
        Token lastToken = 0;

        void Remove(Token token) {
            auto it =
                std::lower_bound(handlers.begin(), handlers.end(), token, [](const auto& h, Token t) { return h.first < t; });
            if (it == handlers.end() || it->first != token || !it->second) return;
            it->second.reset();
            ++removed;
            Squeeze();
        }
        void Squeeze() {
            if (raising > 0 || removed * 2 <= handlers.size()) return;
            std::erase_if(handlers, [](const auto& h) { return !h.second; });
            removed = 0;
        }
    };

public:
    Event() : state_(std::make_shared<State>()) {}
    /// A copy starts without subscribers, and assigning keeps one's own: subscribers belong to
    /// the event they subscribed to (records holding an event stay copyable).
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }

    /// Adds a handler; the token removes it.
    Token Subscribe(Handler handler) {
        Token token = ++state_->lastToken;
        state_->handlers.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }
    /// Removes a handler; unknown tokens are ignored.
    void Unsubscribe(Token token) { state_->Remove(token); }
    std::size_t SubscriberCount() const { return state_->handlers.size() - state_->removed; }

    /// Calls the handlers subscribed before the raise began that are still subscribed.
    void Raise() {
        auto state = state_;  // a handler may destroy the event
        struct Walking {
            State& state;
            explicit Walking(State& s) : state(s) { ++state.raising; }
            ~Walking() {
                --state.raising;
                state.Squeeze();
            }
        } walking(*state);
        const std::size_t count = state->handlers.size();
        for (std::size_t i = 0; i < count; ++i)
            // A copy keeps the handler alive should it unsubscribe itself.
            if (std::shared_ptr<Handler> handler = state->handlers[i].second) (*handler)();
    }

    /// A subscription that can outlive the event safely (components hold these).
    class Subscription {
    public:
        Subscription() = default;
        Subscription(const Event& event, Token token) : state_(event.state_), token_(token) {}
        void Cancel() {
            if (auto state = state_.lock()) state->Remove(token_);
            state_.reset();
        }

    private:
        std::weak_ptr<State> state_;
        Token token_ = 0;
    };

private:
    std::shared_ptr<State> state_;
};

}  // namespace platform
