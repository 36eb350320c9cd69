#pragma once
// Event<Args...>: the one event type of the engine and of everything above it (the fight events,
// the game's static events, the callbacks code adds to widgets and players).
//
// A component subscribes with itself as the owner. The event holds the owner weakly, so every
// subscription a component holds ends when the component is destroyed: it is never called again
// and its entry is dropped. Disabling ends nothing by itself; a component that subscribes in
// onEnabled unsubscribes in onDisabled, which is what lets a screen that subscribes on show keep
// its events while its object is briefly switched off. Anything that is not a component
// subscribes through a Subscription token instead.
//
// A raise runs on a snapshot of the subscribers, so a callee may subscribe or unsubscribe while it
// runs: what it adds hears the next raise, what it removes still hears this one. Each callee is
// guarded and logged under the event's name (and its owner's type), and the others still run.
//
// A copy of an event (the event of a cloned widget) starts with no subscribers: they subscribed to
// the original. A move takes them along, as a vector growing moves its elements.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Guarded.hpp"
#include "platform/engine/Subscription.hpp"

namespace engine {

class Component;

// What an event needs of its owners, kept out of this header so it stays light.
namespace event_owner {
// The owner as an event keeps it; throws std::invalid_argument for a component the engine did not make.
std::weak_ptr<const Component> held(const Component& owner);
// True while the component is neither gone nor destroyed.
bool alive(const Component& owner);
// True when `held` is that component.
bool same(const std::weak_ptr<const Component>& held, const Component& owner);
// "<event> -> <owner's type>", the name a failing callee is logged under.
std::string label(std::string_view eventName, const Component& owner);
} // namespace event_owner

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    explicit Event(std::string name) : name_(std::move(name)) {}
    Event(const Event& other) : name_(other.name_) {}
    // Keeps this event's subscribers: they subscribed to this one, whatever it is assigned.
    Event& operator=(const Event& other) {
        name_ = other.name_;
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    // A member function of the owner: event.subscribe(*this, &BattleGUI::OnHit).
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, Owner&, Args...>
    void subscribe(Owner& owner, Method method) {
        static_assert(std::is_base_of_v<Component, Owner>, "an event's owner is a component");
        // Only called while the owner lasts, and the raise holds it for the call.
        Owner* const self = &owner;
        subscribe(static_cast<const Component&>(owner), Handler([self, method](Args... args) {
                      std::invoke(method, *self, std::forward<Args>(args)...);
                  }));
    }

    // A callable that lives as long as its owner component; an empty callable is not added.
    void subscribe(const Component& owner, Handler callee) {
        if (!callee) return;
        add(Entry{event_owner::held(owner), {}, true, std::move(callee), event_owner::label(name_, owner)});
    }

    // A callable held by the returned token: it is called until the token is reset or destroyed.
    Subscription subscribe(Handler callee) {
        Subscription token;
        if (!callee) return token;
        token.anchor_ = std::make_shared<const char>('\0');
        add(Entry{{}, token.anchor_, false, std::move(callee), name_});
        return token;
    }

    // Ends every subscription of that owner on this event.
    void unsubscribe(const Component& owner) {
        std::erase_if(entries_, [&owner](const auto& e) { return e->owned && event_owner::same(e->owner, owner); });
    }

    void clear() { entries_.clear(); }
    // The subscribers that would be called now.
    std::size_t subscribers() const {
        const auto counted = std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return lasts(e); });
        return static_cast<std::size_t>(counted);
    }
    const std::string& name() const { return name_; }

    void raise(Args... args) {
        prune();
        if (entries_.empty()) return;
        const auto now = entries_;
        for (const auto& e : now) {
            // Held for the call, so a callee that drops the last handle to its own component is safe.
            const std::shared_ptr<const Component> owner = e->owner.lock();
            if (!lasts(*e, owner)) continue;
            guarded(e->label, [&] { e->call(args...); });
        }
    }

private:
    struct Entry {
        std::weak_ptr<const Component> owner;  // the owning component, when owned
        std::weak_ptr<const void> token;       // a Subscription's anchor, otherwise
        bool owned = false;
        Handler call;
        std::string label;
    };

    // True while the subscription lasts: its token is held, or its owner is neither gone nor
    // destroyed (`owner` is the entry's owner, locked by the caller).
    static bool lasts(const Entry& e, const std::shared_ptr<const Component>& owner) {
        return e.owned ? owner && event_owner::alive(*owner) : !e.token.expired();
    }
    static bool lasts(const std::shared_ptr<const Entry>& e) { return lasts(*e, e->owner.lock()); }

    void prune() {
        std::erase_if(entries_, [](const auto& e) { return !lasts(e); });
    }

    void add(Entry entry) {
        prune();
        entries_.push_back(std::make_shared<const Entry>(std::move(entry)));
    }

    std::string name_;
    // Shared, so the snapshot a raise runs on is cheap to take.
    std::vector<std::shared_ptr<const Entry>> entries_;
};

} // namespace engine
