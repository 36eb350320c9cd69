#pragma once
// Listeners<Args...>: callbacks added in code to a widget. They belong to the object that added
// them, so a copy (a cloned widget) starts with none, while the authored lists are copied.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Guarded.hpp"

namespace engine {

template <class... Args>
class Listeners {
public:
    Listeners() = default;
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) { return *this; }

    void add(std::function<void(Args...)> f) { list_.push_back(std::move(f)); }
    void clear() { list_.clear(); }
    bool empty() const { return list_.empty(); }
    // Calls each listener of a copy of the list, guarded and logged under the name.
    void call(const std::string& who, Args... args) const {
        const auto copy = list_;
        for (const auto& f : copy) guarded(who + " listener", [&] { f(args...); });
    }

private:
    std::vector<std::function<void(Args...)>> list_;
};

} // namespace engine
