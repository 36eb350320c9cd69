#pragma once
// Subscriptions: the handlers a component holds on the game's static events while it is enabled.
// A handler does nothing once its component is gone, so a process that tears its world down
// without disabling anything leaves no live callback behind in a static event.
#include <memory>
#include <utility>
#include <vector>

#include "monetisation/GameEvent.hpp"

namespace game {

class Subscriptions {
public:
    Subscriptions() = default;
    // A copy (a cloned component) starts with none: the handlers belong to the original.
    Subscriptions(const Subscriptions&) {}
    Subscriptions& operator=(const Subscriptions&) = delete;

    template <class C>
    void add(GameEvent<>& event, C& owner, void (C::*handler)()) {
        std::weak_ptr<C> weak = owner.template selfAs<C>().shared();
        const int id = event.add([weak, handler] {
            if (const auto self = weak.lock(); self && self->isAlive()) ((*self).*handler)();
        });
        entries_.emplace_back(&event, id);
    }

    void clear() {
        for (auto& [event, id] : entries_) event->remove(id);
        entries_.clear();
    }

private:
    std::vector<std::pair<GameEvent<>*, int>> entries_;
};

} // namespace game
