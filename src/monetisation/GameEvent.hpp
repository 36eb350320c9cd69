#pragma once
// GameEvent<Args...>: a static multicast event of the game (the ad controller's gave-reward event,
// the analytics start-up event...). Screens add a handler when they are enabled and remove it by
// its id when they are disabled; a handler that throws is logged and the others still run.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Guarded.hpp"

namespace game {

template <class... Args>
class GameEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Returns the id to remove the handler with; an empty handler is not added (id 0).
    int add(Handler handler) {
        if (!handler) return 0;
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void remove(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void clear() { handlers_.clear(); }
    std::size_t count() const { return handlers_.size(); }

    // Runs a copy of the list, so a handler may add or remove handlers while it runs.
    void raise(std::string_view who, Args... args) const {
        const auto copy = handlers_;
        for (const auto& e : copy) engine::guarded(std::string(who) + " handler", [&] { e.handler(args...); });
    }

private:
    struct Entry {
        int id = 0;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

} // namespace game
