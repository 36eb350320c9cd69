#pragma once
// Object: a named node of a scene tree with a tag, an active flag, a transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Vec3.hpp"

namespace engine {

class Engine;

// Where an object lives. Templates sit outside every scene: they never wake or update.
enum class Space { Scene, Persistent, Template };

class Object : public std::enable_shared_from_this<Object> {
public:
    Object(std::string name, Space space) : name_(std::move(name)), space_(space) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle<Object> handle() { return Handle<Object>(shared_from_this()); }

    // --- Identity ---
    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    Space space() const { return space_; }
    // The resource path of the template this tree was cloned from (root only), or empty.
    const std::string& templatePath() const { return templatePath_; }

    // --- Life ---
    bool isAlive() const { return !destroyed_; }
    bool isDestroyPending() const { return destroyPending_; }
    // Takes effect at the end of the frame (asked for between frames, before the next one begins);
    // until then the object is still present.
    void destroy();
    // Destroys it once that much scaled time has passed (at time scale 0 it waits).
    void destroyAfter(float seconds);

    // --- Active state ---
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool on);

    // --- Hierarchy ---
    Handle<Object> parent() const;
    Handle<Object> root();
    std::size_t childCount() const { return children_.size(); }
    // Null handle when out of range.
    Handle<Object> child(std::size_t index) const;
    std::vector<Handle<Object>> children() const;
    // First direct child with that name (active or not).
    Handle<Object> findChild(std::string_view name) const;
    // "a/b/c" below this object, first match at each step.
    Handle<Object> findDescendantPath(std::string_view path) const;
    // First object with that name anywhere below (depth first), active or not.
    Handle<Object> findDescendant(std::string_view name) const;
    // Creates an empty child in this object's space, at the end of the child list.
    Handle<Object> addChild(std::string name);
    // Moves this object under a new parent (null: to the roots of its parent's space). The local
    // transform is kept, so the world transform follows the new parent.
    void setParent(const Handle<Object>& parent);
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsLastSibling();
    // Changes whenever an object or a component joins, leaves or moves within this subtree, or a
    // tag in it changes: what a search of the subtree found stays right while it stays the same.
    std::uint64_t treeRevision() const { return treeRevision_; }

    // --- Transform ---
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p);
    Vec3 localEulerAngles() const { return localEuler_; }  // degrees
    void setLocalEulerAngles(const Vec3& e);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s);
    Vec3 position() const;
    void setPosition(const Vec3& p);
    Quat rotation() const;
    Vec3 eulerAngles() const { return rotation().toEulerDegrees(); }
    void setRotation(const Quat& q);
    void setEulerAngles(const Vec3& e) { setRotation(Quat::fromEulerDegrees(e)); }
    Vec3 lossyScale() const;

    // --- Components ---
    template <class T, class... Args>
    Handle<T> add(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        attach(c);
        return Handle<T>(std::move(c));
    }
    template <class T>
    Handle<T> get() const {
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto t = std::dynamic_pointer_cast<T>(c)) return Handle<T>(t);
        return {};
    }
    template <class T>
    std::vector<Handle<T>> getAll() const {
        std::vector<Handle<T>> out;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto t = std::dynamic_pointer_cast<T>(c)) out.emplace_back(t);
        return out;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    Handle<T> getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return {};
        if (auto h = get<T>()) return h;
        for (const auto& ch : children_)
            if (auto h = ch->getInChildren<T>(includeInactive)) return h;
        return {};
    }
    template <class T>
    std::vector<Handle<T>> getAllInChildren(bool includeInactive = false) const {
        std::vector<Handle<T>> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    Handle<T> getInParent() const {
        for (const Object* o = this; o; o = o->parent_.lock().get())
            if (auto h = o->get<T>()) return h;
        return {};
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    void attach(std::shared_ptr<Component> component);

    // Calls the operation on every component that has it; each callee is guarded and logged.
    // Returns how many components had it; none is logged as an unknown operation.
    int sendOperation(std::string_view name, const Arg& arg = {});

    // Throws DestroyedError naming the operation when the object is gone.
    void ensureAlive(std::string_view operation) const;

private:
    friend class Engine;
    friend class Component;

    template <class T>
    void collectInChildren(std::vector<Handle<T>>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto t = std::dynamic_pointer_cast<T>(c)) out.emplace_back(t);
        for (const auto& ch : children_) ch->collectInChildren<T>(out, includeInactive);
    }

    bool isLive() const { return space_ != Space::Template && !destroyed_; }
    // Bumps the revision of this object and of every object above it.
    void markTreeChanged();
    // Runs wake and enable calls for a subtree that just became active in a live space.
    void activateTree();
    void deactivateTree();

    std::string name_;
    std::string tag_ = "Untagged";
    Space space_;
    std::string templatePath_;
    bool active_ = true;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    std::weak_ptr<Object> parent_;
    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Quat localRotation_;
    Vec3 localScale_{1.f, 1.f, 1.f};
    std::uint64_t treeRevision_ = 0;
};

} // namespace engine
