/*
 * Implements a scene tree node: parent and child links, destroyed and active flags, world
 * transforms and component attachment. A parent owns its children through shared pointers, while a
 * child refers to its parent weakly. Reparenting and active changes compare the state along the
 * parent chain before and after, and walk the subtree to wake, enable or disable components
 * through the Engine only when it flipped. Component and child lists are copied before such walks,
 * because the calls may change them. World values are computed on request by recursing up the
 * parents.
 */
#include "platform/engine/Object.hpp"

#include <algorithm>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/Log.hpp"

namespace engine {

void Object::ensureAlive(std::string_view operation) const {
    if (destroyed_) throw DestroyedError("'" + name_ + "'." + std::string(operation) + ": object destroyed");
}

void Object::setName(std::string name) {
    ensureAlive("setName");
    name_ = std::move(name);
}

void Object::setTag(std::string tag) {
    ensureAlive("setTag");
    // An unchanged tag leaves the revision alone, so earlier searches of the tree stay valid.
    if (tag_ == tag) return;
    tag_ = std::move(tag);
    markTreeChanged();
}

void Object::markTreeChanged() {
    // A change in a grandchild raises its own counter, its parent's and its grandparent's; its
    // siblings keep theirs.
    for (Object* o = this; o; o = o->parent_.lock().get()) ++o->treeRevision_;
}

void Object::destroy() {
    if (destroyed_ || destroyPending_) return;
    // Set before queueing, so a second call returns early. destroyed_ is still false here, so
    // ensureAlive keeps passing while the object is pending.
    destroyPending_ = true;
    if (space_ == Space::Template || !Engine::exists()) {
        // Templates and objects outside a running engine have no frame to wait for.
        destroyPending_ = false;
        destroyed_ = true;
        return;
    }
    Engine::current().queueDestroy(shared_from_this());
}

void Object::destroyAfter(float seconds) {
    if (destroyed_ || destroyPending_) return;
    if (seconds <= 0 || space_ == Space::Template || !Engine::exists()) {
        destroy();
        return;
    }
    Engine::current().queueTimedDestroy(shared_from_this(), seconds);
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_.lock().get())
        if (!o->active_) return false;
    return true;
}

// Sampled before and after because the flag alone does not decide. Switching on a child of an
// inactive parent stores the flag, but the hierarchy state is false both times, so nothing wakes
// until the parent is activated.
void Object::setActive(bool on) {
    ensureAlive("setActive");
    if (active_ == on) return;
    const bool wasActive = activeInHierarchy();
    active_ = on;
    const bool nowActive = activeInHierarchy();
    if (!isLive() || wasActive == nowActive) return;
    if (nowActive) activateTree();
    else deactivateTree();
}

void Object::activateTree() {
    // An object whose own flag is off stops the descent, so its whole branch stays asleep when an
    // ancestor is activated.
    if (!active_ || destroyed_) return;
    // Wake and enable this object's components, then descend: children of a woken parent may be
    // looked up by the parent's wake.
    auto comps = components_;
    // All wakes run before the first enable, so a component being enabled finds its siblings
    // already woken.
    for (auto& c : comps)
        if (!c->destroyed_ && !c->woke_) Engine::current().wake(*c);
    // Every condition is read again for each component, since an earlier wake or enable may have
    // destroyed or disabled it, or deactivated this object.
    for (auto& c : comps)
        if (!c->destroyed_ && c->enabled_ && !c->liveEnabled_ && activeInHierarchy()) Engine::current().enable(*c);
    auto kids = children_;
    for (auto& ch : kids) ch->activateTree();
}

void Object::deactivateTree() {
    auto comps = components_;
    for (auto& c : comps)
        if (c->liveEnabled_) Engine::current().disable(*c);
    auto kids = children_;
    // A child with its own flag off was already inactive, so its branch has nothing to disable.
    for (auto& ch : kids)
        if (ch->active_) ch->deactivateTree();
}

Handle<Object> Object::parent() const { return Handle<Object>(parent_.lock()); }

Handle<Object> Object::root() {
    std::shared_ptr<Object> o = shared_from_this();
    while (auto p = o->parent_.lock()) o = p;
    return Handle<Object>(o);
}

Handle<Object> Object::child(std::size_t index) const {
    return index < children_.size() ? Handle<Object>(children_[index]) : Handle<Object>();
}

std::vector<Handle<Object>> Object::children() const {
    std::vector<Handle<Object>> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.emplace_back(c);
    return out;
}

Handle<Object> Object::findChild(std::string_view name) const {
    for (const auto& c : children_)
        if (!c->destroyed_ && c->name_ == name) return Handle<Object>(c);
    return {};
}

// There is no backtracking: with two children "a" of which only the second holds "b", "a/b" gives
// a null handle. An empty path gives null too.
Handle<Object> Object::findDescendantPath(std::string_view path) const {
    const Object* at = this;
    std::shared_ptr<Object> found;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b/" finds the same object as "a/b".
        if (part.empty()) continue;
        found.reset();
        for (const auto& c : at->children_)
            if (!c->destroyed_ && c->name_ == part) {
                found = c;
                break;
            }
        if (!found) return {};
        at = found.get();
    }
    return Handle<Object>(found);
}

Handle<Object> Object::findDescendant(std::string_view name) const {
    for (const auto& c : children_) {
        // A destroyed child hides its whole subtree from the search.
        if (c->destroyed_) continue;
        if (c->name_ == name) return Handle<Object>(c);
        if (auto h = c->findDescendant(name)) return h;
    }
    return {};
}

Handle<Object> Object::addChild(std::string name) {
    ensureAlive("addChild");
    auto child = std::make_shared<Object>(std::move(name), space_);
    child->parent_ = weak_from_this();
    children_.push_back(child);
    markTreeChanged();
    return Handle<Object>(child);
}

void Object::setParent(const Handle<Object>& parent) {
    ensureAlive("setParent");
    // Keeps this object alive while it is in no child list, as the old parent's entry may be its
    // last owner.
    auto self = shared_from_this();
    auto newParent = parent.shared();
    if (newParent && newParent->destroyed_) throw DestroyedError("setParent: the new parent is destroyed");
    // The walk starts at the new parent itself, so parenting an object to itself is refused as
    // well. It runs before any link is cut, so a throw leaves the tree as it was.
    for (auto p = newParent; p; p = p->parent_.lock())
        if (p == self) throw OperationError("setParent: '" + name_ + "' cannot become its own descendant");
    const bool wasActive = activeInHierarchy();

    if (auto old = parent_.lock()) {
        std::erase(old->children_, self);
        // Both the old and the new chain are marked. This object's own revision stays, because
        // nothing inside its subtree moved.
        old->markTreeChanged();
    }
    parent_.reset();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(self);
        newParent->markTreeChanged();
        if (space_ != newParent->space_) {
            // Moving between spaces moves the whole subtree.
            std::vector<Object*> stack{this};
            while (!stack.empty()) {
                Object* o = stack.back();
                stack.pop_back();
                o->space_ = newParent->space_;
                for (auto& c : o->children_) stack.push_back(c.get());
            }
        }
    }
    // The engine keeps the root lists: a parented object leaves them, an unparented one joins them.
    if (Engine::exists() && space_ != Space::Template) Engine::current().reroot(self);
    const bool nowActive = activeInHierarchy();
    if (isLive() && wasActive != nowActive) {
        if (nowActive) activateTree();
        else deactivateTree();
    }
}

std::size_t Object::siblingIndex() const {
    if (auto p = parent_.lock()) {
        auto it = std::find_if(p->children_.begin(), p->children_.end(), [this](auto& c) { return c.get() == this; });
        return static_cast<std::size_t>(it - p->children_.begin());
    }
    // An object without a parent reports 0, whatever its place among the roots.
    return 0;
}

void Object::setSiblingIndex(std::size_t index) {
    auto p = parent_.lock();
    if (!p) return;
    auto self = shared_from_this();
    std::erase(p->children_, self);
    // Clamped after the removal, so the index counts the remaining siblings. Moving the first of
    // three to index 5 leaves two, clamps to 2 and appends.
    index = std::min(index, p->children_.size());
    p->children_.insert(p->children_.begin() + static_cast<std::ptrdiff_t>(index), self);
    p->markTreeChanged();
}

void Object::setAsLastSibling() { setSiblingIndex(SIZE_MAX); }

void Object::setLocalPosition(const Vec3& p) {
    ensureAlive("setLocalPosition");
    localPosition_ = p;
}

void Object::setLocalEulerAngles(const Vec3& e) {
    ensureAlive("setLocalEulerAngles");
    // The angles are stored as given, so 370 degrees reads back as 370.
    localEuler_ = e;
    localRotation_ = Quat::fromEulerDegrees(e);
}

void Object::setLocalScale(const Vec3& s) {
    ensureAlive("setLocalScale");
    localScale_ = s;
}

Vec3 Object::position() const {
    // Scale, then rotate, then translate: under an unrotated parent at x 10 with scale 2, local x
    // 3 lands at 10 + 3 * 2 = 16.
    if (auto p = parent_.lock()) return p->position() + p->rotation().rotate(localPosition_.scaled(p->lossyScale()));
    return localPosition_;
}

void Object::setPosition(const Vec3& world) {
    ensureAlive("setPosition");
    if (auto p = parent_.lock()) {
        const Vec3 rel = p->rotation().inverse().rotate(world - p->position());
        const Vec3 s = p->lossyScale();
        // Undoes position() in reverse: world x 16 gives (16 - 10) / 2 = 3. An axis with zero
        // scale cannot be inverted, so it gets 0 instead of a division by zero.
        localPosition_ = {s.x != 0 ? rel.x / s.x : 0.f, s.y != 0 ? rel.y / s.y : 0.f, s.z != 0 ? rel.z / s.z : 0.f};
    } else {
        localPosition_ = world;
    }
}

Quat Object::rotation() const {
    if (auto p = parent_.lock()) return p->rotation() * localRotation_;
    return localRotation_;
}

void Object::setRotation(const Quat& q) {
    ensureAlive("setRotation");
    if (auto p = parent_.lock()) localRotation_ = p->rotation().inverse() * q;
    else localRotation_ = q;
    // Derived from the quaternion, so the angles may differ from those a caller passed to
    // setEulerAngles while meaning the same rotation.
    localEuler_ = localRotation_.toEulerDegrees();
}

Vec3 Object::lossyScale() const {
    if (auto p = parent_.lock()) return p->lossyScale().scaled(localScale_);
    return localScale_;
}

void Object::attach(std::shared_ptr<Component> component) {
    ensureAlive("attach");
    // Owner and list entry are set before the wake, so the component can already reach its object
    // and be found by get().
    component->owner_ = weak_from_this();
    components_.push_back(component);
    markTreeChanged();
    if (!isLive() || !Engine::exists()) return;
    Engine::current().registerComponent(component);
    if (activeInHierarchy()) {
        Engine::current().wake(*component);
        // Checked again because the wake may have disabled or destroyed the component or
        // deactivated the object.
        if (component->enabled_ && !component->destroyed_ && activeInHierarchy()) Engine::current().enable(*component);
    }
}

int Object::sendOperation(std::string_view name, const Arg& arg) {
    ensureAlive("sendOperation");
    int found = 0;
    auto comps = components_;
    for (auto& c : comps) {
        // Tested at each turn, as an earlier callee may have destroyed a component still in the
        // copied list.
        if (c->destroyed_) continue;
        if (!c->hasOperation(name)) continue;
        // Counted before the call, so a component whose operation fails still counts as having it.
        ++found;
        guarded(std::string(c->typeName()) + "." + std::string(name), [&] { c->callOperation(name, arg); });
    }
    if (found == 0) Log::warning("unknown operation '" + std::string(name) + "' on '" + name_ + "'");
    return found;
}

} // namespace engine
