#pragma once
// One fight event: subscribers by owner, raised synchronously in subscription order. A subscriber
// that throws is logged under the event's name and the rest still hear the event.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Guarded.hpp"

namespace fightkit {

template <class... Args>
class FightEvent {
public:
    using Handler = std::function<void(Args...)>;

    explicit FightEvent(std::string name) : name_(std::move(name)) {}

    void subscribe(const void* owner, Handler handler) {
        if (handler) handlers_.push_back({owner, std::move(handler)});
    }
    // Drops every handler of that owner.
    void unsubscribe(const void* owner) {
        std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
    }
    void clear() { handlers_.clear(); }
    std::size_t subscribers() const { return handlers_.size(); }
    const std::string& name() const { return name_; }

    void raise(Args... args) const {
        if (handlers_.empty()) return;
        // A handler may subscribe or unsubscribe while the event runs; it runs on what was there.
        const std::vector<Entry> now = handlers_;
        for (const Entry& e : now) engine::guarded(name_, [&] { e.handler(args...); });
    }

private:
    struct Entry {
        const void* owner;
        Handler handler;
    };
    std::string name_;
    std::vector<Entry> handlers_;
};

} // namespace fightkit
