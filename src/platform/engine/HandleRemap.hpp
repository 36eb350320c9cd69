#pragma once
// While an object tree is cloned, maps every object and component of the source tree to its copy.
// Components list their Handle and WeakHandle fields in remapHandles; fields that point inside the
// source tree are pointed at the copy, fields that point elsewhere are kept.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/WeakHandle.hpp"

namespace engine {

class HandleRemap {
public:
    void mapObject(const Object* from, std::shared_ptr<Object> to) { objects_[from] = std::move(to); }
    void mapComponent(const Component* from, std::shared_ptr<Component> to) { components_[from] = std::move(to); }

    void operator()(Handle<Object>& h) const {
        if (!h.get()) return;
        if (auto it = objects_.find(h.get()); it != objects_.end()) h = Handle<Object>(it->second);
    }
    template <class T>
        requires std::is_base_of_v<Component, T>
    void operator()(Handle<T>& h) const {
        if (!h.get()) return;
        const Component* key = h.get();
        if (auto it = components_.find(key); it != components_.end())
            h = Handle<T>(std::dynamic_pointer_cast<T>(it->second));
    }
    // A weak reference whose target is gone has nothing to point at in the copy either.
    template <class T>
    void operator()(WeakHandle<T>& h) const {
        Handle<T> target = h.lock();
        if (!target.get()) return;
        (*this)(target);
        h = target;
    }
    template <class T>
    void operator()(std::vector<Handle<T>>& list) const {
        for (auto& h : list) (*this)(h);
    }
    template <class T>
    void operator()(std::vector<WeakHandle<T>>& list) const {
        for (auto& h : list) (*this)(h);
    }

private:
    std::unordered_map<const Object*, std::shared_ptr<Object>> objects_;
    std::unordered_map<const Component*, std::shared_ptr<Component>> components_;
};

} // namespace engine
