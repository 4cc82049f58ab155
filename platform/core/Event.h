#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// A multicast notification without arguments. Handlers run synchronously, in
/// subscription order, on a snapshot: a handler removed during a raise is not called
/// afterwards, one added during a raise waits for the next raise.
class Event {
public:
    using Handler = std::function<void()>;
    using Token = std::uint64_t;

private:
    struct State {
        std::vector<std::pair<Token, std::shared_ptr<Handler>>> handlers;
        Token lastToken = 0;
        void Remove(Token token) {
            std::erase_if(handlers, [token](auto& h) { return h.first == token; });
        }
        bool Contains(Token token) const {
            for (auto& h : handlers)
                if (h.first == token) return true;
            return false;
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
    bool HasSubscribers() const { return !state_->handlers.empty(); }
    std::size_t SubscriberCount() const { return state_->handlers.size(); }

    void Raise() {
        auto keepAlive = state_;
        auto snapshot = state_->handlers;
        for (auto& [token, handler] : snapshot)
            if (keepAlive->Contains(token)) (*handler)();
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
