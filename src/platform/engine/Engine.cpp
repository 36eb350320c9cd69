/*
 * Drives the frame loop and the life of objects, components, scenes, delayed calls, tasks and
 * routines. step() runs them in a fixed order, and later stages rely on earlier ones: the clock
 * moves before tasks compare frame numbers, and first frames run before the hooks that require a
 * started component. Root lists and child lists own the objects, while the registry, delayed calls
 * and routines hold weak references that are locked before use. Hooks may change these lists while
 * they are walked, so removals are marked or queued and swept at set points of the frame.
 */
#include "platform/engine/Engine.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "platform/engine/Guarded.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Settings.hpp"

namespace engine {

// Points at the running engine without owning it. The constructor sets it and the destructor
// clears it.
Engine* Engine::current_ = nullptr;

namespace {
// Writes the shortest text that reads back as the same double, so 60.0 gives "60". The 32
// characters are enough for any double in this form, which is why the error code is not looked at.
std::string shortNumber(double v) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    return std::string(text, end);
}
} // namespace

// Gives 0 when no engine runs, where Engine::current() would throw.
std::uint64_t currentFrameNumber() { return Engine::exists() ? Engine::current().clock().frameCount() : 0; }
double currentUnscaledTime() { return Engine::exists() ? Engine::current().clock().preciseUnscaledTime() : 0; }

// A null store becomes an in-memory one and null settings become an empty set, so the rest of the
// class can use both pointers without a check.
Engine::Engine(std::unique_ptr<KeyValueStore> store, std::unique_ptr<Settings> settings, std::uint64_t seed)
    : store_(store ? std::move(store) : KeyValueStore::openInMemory()),
      settings_(settings ? std::move(settings) : std::make_unique<Settings>()),
      random_(seed) {
    // Thrown before current_ is touched. The destructor does not run for a constructor that
    // throws, so the engine already running stays the current one.
    if (current_) throw std::logic_error("only one engine may run in a process at a time");
    // Checked before the engine goes live, so a refused rate leaves no engine half made. Past a
    // thousand frames a second, advancing virtual time would spin on frames no one sees.
    const double fps =
        settings_->numberOr("game.framesPerSecond", 60, {kMinFramesPerSecond, kMaxFramesPerSecond});
    current_ = this;
    setFramesPerSecond(fps);
}

// The range test is written as a negation so that NaN, which fails both comparisons, is refused
// too. The stored length is what advance() cuts time by; step() takes whatever length its caller
// gives.
void Engine::setFramesPerSecond(double fps) {
    if (!(fps >= kMinFramesPerSecond && fps <= kMaxFramesPerSecond))
        throw std::invalid_argument("Engine.setFramesPerSecond: " + shortNumber(fps) + " is not from " +
                                    shortNumber(kMinFramesPerSecond) + " to " + shortNumber(kMaxFramesPerSecond));
    frameLength_ = 1.0 / fps;
}

Engine::~Engine() {
    // Systems go first: the probe joins its worker, tweens drop their targets.
    systems_.clear();
    // Tear down without calling game code: routines first (their frames hold handles), then trees.
    for (auto& slot : routines_)
        if (slot->handle) slot->handle.destroy();
    // The coroutine frames were destroyed just above, because a slot holds a bare handle and
    // dropping the slot would not free the frame.
    routines_.clear();
    calls_.clear();
    // Handles are strong, so a widget pointing at its own screen closes a loop: every tree lets go
    // of its children and components once all are marked, or the loops would outlive the engine.
    std::vector<std::shared_ptr<Object>> all;
    for (auto* roots : {&sceneRoots_, &persistentRoots_})
        for (auto& r : *roots) all.push_back(r);
    for (auto& t : templates_)
        if (t.built) all.push_back(t.built);
    // The list grows while it is walked, which visits the trees breadth first. It is indexed, and
    // the object is held by plain pointer, because push_back may move the elements.
    for (std::size_t i = 0; i < all.size(); ++i) {
        Object* o = all[i].get();
        o->destroyed_ = true;
        for (auto& c : o->components_) c->destroyed_ = true;
        for (auto& ch : o->children_) all.push_back(ch);
    }
    // The list still holds a strong reference to each object here, so clearing the links frees no
    // object halfway through the walk. They go at all.clear().
    for (auto& o : all) {
        o->components_.clear();
        o->children_.clear();
    }
    all.clear();
    sceneRoots_.clear();
    persistentRoots_.clear();
    templates_.clear();
    // Cleared last, so destructors run by the clearing above can still reach Engine::current().
    current_ = nullptr;
}

Engine& Engine::current() {
    if (!current_) throw std::logic_error("no engine is running");
    return *current_;
}

bool Engine::exists() { return current_ != nullptr; }

void Engine::flushStore() {
    guarded("store flush", [&] { store_->flush(); });
}

// ---------------------------------------------------------------- frames

void Engine::step(double unscaledDt) {
    // A nested step would start a second walk over the lists the outer frame is still using, and
    // would move the clock under it.
    if (insideFrame_) throw std::logic_error("Engine::step called from inside a frame");
    insideFrame_ = true;
    // A destroy asked for between frames (the driver, the window's input) belongs to no frame: it
    // takes effect before this one begins, so nothing woken in this frame finds the old object.
    processDestroys();
    // The clock turns the frame's time into a number of fixed steps. It must move before
    // runTasks(), which compares each task's frame number and due time with the new frame.
    const int fixedSteps = clock_.beginFrame(unscaledDt);
    runTasks();
    forEachSystem("onBeginFrame", &EngineSystem::onBeginFrame);
    runFirstFrames();
    for (int i = 0; i < fixedSteps; ++i) {
        // Asked before each step, since a hook in the previous one may have stopped time. With 3
        // steps due and a stop during the first, i is 1 and the 2 steps left are handed back to
        // the clock.
        if (clock_.isHeldStill()) {
            clock_.putBackFixedSteps(fixedSteps - i);
            break;
        }
        runFixedStep();
    }
    forEachLive("onFrame", Component::kOnFrame, &Component::onFrame);
    forEachSystem("onFrame", &EngineSystem::onFrame);
    runDelayedCalls();
    // The first pass resumes ordinary waits, between onFrame and onLateFrame. The second, after
    // onLateFrame, resumes only routines waiting for the end of the frame.
    runRoutines(false);
    forEachLive("onLateFrame", Component::kOnLateFrame, &Component::onLateFrame);
    runRoutines(true);
    processDestroys();
    // Ticked before the queue is read, so a load that completes now is performed in this same
    // frame.
    tickSceneLoads();
    if (queuedScene_ >= 0) {
        const int index = queuedScene_;
        // Emptied before the load. The scene's build function runs with insideFrame_ still set, so
        // a loadScene() from there is queued, and clearing afterwards would lose it.
        queuedScene_ = -1;
        performSceneLoad(index);
    }
    sweepRoutines();
    compactRegistry();
    insideFrame_ = false;
}

// At 60 frames a second, 0.04 s becomes two frames of 1/60 s and one of about 0.0067 s. A zero or
// negative span runs no frame. The frame length is read again for each frame, so a rate changed by
// a hook applies from the next one.
void Engine::advance(double unscaledSeconds) {
    // Whole frames at the configured rate; a remainder shorter than a frame gets one short frame.
    double left = unscaledSeconds;
    // The small margin swallows the rounding left by repeated subtraction, which would otherwise
    // add one more frame of almost no length.
    while (left > 1e-9) {
        const double dt = std::min(frameLength_, left);
        // A frame too short to make a dent in what is left (an endless or astronomic span) would
        // never finish.
        if (!(left - dt < left))
            throw std::invalid_argument("Engine.advance: frames of " + shortNumber(frameLength_) + " s cannot cover " +
                                        shortNumber(unscaledSeconds) + " s");
        step(dt);
        left -= dt;
    }
}

void Engine::runFirstFrames() {
    // Only components not started yet are looked at; those registered meanwhile wait a frame.
    const std::size_t n = notStarted_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto c = notStarted_[i].lock();
        // A component that is inactive now stays in the list and is tried again in later frames.
        if (!c || c->started_ || !c->woke_ || !c->isActiveAndEnabled()) continue;
        // Set before the hook runs, so a hook that throws is not called again next frame.
        c->started_ = true;
        guarded(std::string(c->typeName()) + ".onFirstFrame", [&] { c->onFirstFrame(); });
    }
    std::erase_if(notStarted_, [](const std::weak_ptr<Component>& w) {
        auto c = w.lock();
        return !c || c->started_ || c->destroyed_;
    });
}

// Hooks read the clock between the enter and leave calls. Both loops catch what a hook throws, so
// one failing component does not leave the clock inside a fixed step.
void Engine::runFixedStep() {
    clock_.enterFixedStep();
    forEachLive("onFixedStep", Component::kOnFixedStep, &Component::onFixedStep);
    forEachSystem("onFixedStep", &EngineSystem::onFixedStep);
    clock_.leaveFixedStep();
}

namespace {

// guarded() for the calls every frame makes: the callee's name is only spelled out when it fails.
template <class Name, class Call>
void guardedNamedOnFailure(const Name& name, const Call& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::error(name() + ": " + e.what());
    } catch (...) {
        Log::error(name() + ": unknown error");
    }
}

} // namespace

// Walks by index up to the size at the start, because a hook may create components and so grow the
// registry. Entries are removed only in compactRegistry() at the end of a step, so the positions
// hold during the walk.
void Engine::forEachLive(const char* hook, Component::FrameHook which, void (Component::*fn)()) {
    const std::size_t n = registry_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The hook mask is tested first because it is cheap: a component that does not use this
        // hook costs no lock of its weak pointer.
        if (!(registry_[i].frameHooks & which)) continue;
        auto c = registry_[i].lock();
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        guardedNamedOnFailure([&] { return std::string(c->typeName()) + "." + hook; }, [&] { ((*c).*fn)(); });
    }
}

void Engine::forEachSystem(const char* hook, void (EngineSystem::*fn)()) {
    // A system made during the loop waits for the next frame. Its name is only demangled for a
    // failure: doing it twice a frame for every system was a measurable share of a frame.
    const std::size_t n = systems_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Refers to the system itself and not to its place in the list, so it stays valid when a
        // hook adds another system.
        EngineSystem& s = *systems_[i];
        guardedNamedOnFailure([&] { return plainTypeName(typeid(s)) + "." + hook; }, [&] { (s.*fn)(); });
    }
}

void Engine::applicationPause(bool paused) {
    // A phone may kill a paused game without another word: what was played must be on disk first.
    if (paused) flushStore();
    const std::size_t n = registry_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto c = registry_[i].lock();
        // Asks for woke_ where the frame hooks ask for started_, so a component created just
        // before the pause hears of it too.
        if (!c || !c->woke_ || !c->isActiveAndEnabled()) continue;
        guarded(std::string(c->typeName()) + ".onApplicationPause", [&] { c->onApplicationPause(paused); });
    }
}

void Engine::applicationFocus(bool focused) {
    const std::size_t n = registry_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto c = registry_[i].lock();
        if (!c || !c->woke_ || !c->isActiveAndEnabled()) continue;
        guarded(std::string(c->typeName()) + ".onApplicationFocus", [&] { c->onApplicationFocus(focused); });
    }
}

// ---------------------------------------------------------------- objects

std::vector<std::shared_ptr<Object>>& Engine::rootsOf(Space space) {
    // Any space but Persistent gives the scene list, so callers must keep template objects away
    // from here.
    return space == Space::Persistent ? persistentRoots_ : sceneRoots_;
}

Handle<Object> Engine::createObject(std::string name) {
    auto o = std::make_shared<Object>(std::move(name), Space::Scene);
    sceneRoots_.push_back(o);
    return Handle<Object>(o);
}

namespace {
// Searches depth first, each object before its children. An inactive object is skipped together
// with everything below it, so an active child of a closed panel is not found.
std::shared_ptr<Object> findActiveByName(const std::vector<std::shared_ptr<Object>>& list, std::string_view name) {
    for (const auto& o : list) {
        if (o->isAlive() == false || !o->activeSelf()) continue;
        if (o->name() == name) return o;
        std::vector<Handle<Object>> kids = o->children();
        std::vector<std::shared_ptr<Object>> shared;
        for (auto& k : kids) shared.push_back(k.shared());
        if (auto f = findActiveByName(shared, name)) return f;
    }
    return nullptr;
}

// With firstOnly the output must start empty, because a non-empty list is the sign that the search
// is over.
void collectByTag(const std::vector<std::shared_ptr<Object>>& list, std::string_view tag,
                  std::vector<Handle<Object>>& out, bool firstOnly) {
    for (const auto& o : list) {
        if (!o->isAlive() || !o->activeSelf()) continue;
        if (o->compareTag(tag)) {
            out.emplace_back(o);
            if (firstOnly) return;
        }
        std::vector<std::shared_ptr<Object>> shared;
        for (auto& k : o->children()) shared.push_back(k.shared());
        collectByTag(shared, tag, out, firstOnly);
        // The early return above leaves just the innermost call; this one carries the stop up
        // through its callers.
        if (firstOnly && !out.empty()) return;
    }
}
} // namespace

Handle<Object> Engine::find(std::string_view name) const {
    if (auto o = findActiveByName(sceneRoots_, name)) return Handle<Object>(o);
    if (auto o = findActiveByName(persistentRoots_, name)) return Handle<Object>(o);
    return {};
}

// A name without a slash is searched for anywhere in the trees. With a slash, the first part must
// name a root: "/Menu/Panel" looks for root "Menu" and then "Panel" below it, and "/Menu" matches
// roots alone. Unlike find(), the root may be inactive.
Handle<Object> Engine::findPath(std::string_view path) const {
    if (path.find('/') == std::string_view::npos) return find(path);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto* list : {&sceneRoots_, &persistentRoots_})
        for (const auto& r : *list) {
            if (!r->isAlive() || r->name() != first) continue;
            if (rest.empty()) return Handle<Object>(r);
            // When a root of the right name lacks the rest of the path, the search goes on to the
            // next root of that name.
            if (auto h = r->findDescendantPath(rest)) return h;
        }
    return {};
}

Handle<Object> Engine::findWithTag(std::string_view tag) const {
    std::vector<Handle<Object>> out;
    collectByTag(sceneRoots_, tag, out, true);
    if (out.empty()) collectByTag(persistentRoots_, tag, out, true);
    return out.empty() ? Handle<Object>() : out.front();
}

std::vector<Handle<Object>> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<Handle<Object>> out;
    collectByTag(sceneRoots_, tag, out, false);
    collectByTag(persistentRoots_, tag, out, false);
    return out;
}

std::vector<Handle<Object>> Engine::roots() const {
    std::vector<Handle<Object>> out;
    for (const auto* list : {&sceneRoots_, &persistentRoots_})
        for (const auto& r : *list)
            if (r->isAlive()) out.emplace_back(r);
    return out;
}

void Engine::keepAcrossScenes(const Handle<Object>& object) {
    if (!object) return;
    // The whole tree moves, not just the object given, because scene loading destroys by root.
    auto root = object->root().shared();
    if (root->space() != Space::Scene) return;
    std::erase(sceneRoots_, root);
    persistentRoots_.push_back(root);
    // Each descendant is marked too, since clone() takes the space of a copy from its direct
    // parent. An explicit stack does the walk without recursion.
    std::vector<Object*> stack{root.get()};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->space_ = Space::Persistent;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
}

// Taken out of both lists before it is added, so an object can't be listed twice. One that has a
// parent, is a template or is destroyed ends up in neither.
void Engine::reroot(const std::shared_ptr<Object>& o) {
    std::erase(sceneRoots_, o);
    std::erase(persistentRoots_, o);
    if (o->parent_.expired() && o->space_ != Space::Template && !o->destroyed_) rootsOf(o->space_).push_back(o);
}

// ---------------------------------------------------------------- lifecycle

void Engine::registerComponent(const std::shared_ptr<Component>& c) {
    // A second entry would run each hook of the component twice per frame.
    if (c->registered_) return;
    c->registered_ = true;
    // The hook mask is read once here, so a component has to know its frame hooks by the time it
    // is registered.
    registry_.push_back({c, c->frameHooks()});
    notStarted_.push_back(c);
}

void Engine::wake(Component& c) {
    if (c.woke_ || c.destroyed_) return;
    // Set before the handler, so an activation that comes back to this component from within
    // onWake does not wake it again.
    c.woke_ = true;
    guarded(std::string(c.typeName()) + ".onWake", [&] { c.onWake(); });
}

// liveEnabled_ records that onEnabled was called, which keeps the two handlers in pairs: disable()
// does nothing for a component that was not enabled here first.
void Engine::enable(Component& c) {
    if (c.liveEnabled_ || c.destroyed_ || !c.enabled_) return;
    c.liveEnabled_ = true;
    guarded(std::string(c.typeName()) + ".onEnabled", [&] { c.onEnabled(); });
}

void Engine::disable(Component& c) {
    if (!c.liveEnabled_) return;
    c.liveEnabled_ = false;
    guarded(std::string(c.typeName()) + ".onDisabled", [&] { c.onDisabled(); });
}

void Engine::queueDestroy(const std::shared_ptr<Object>& o) {
    // Between frames (tests, the driver) the end of the next frame takes it.
    pendingObjectDestroys_.push_back(o);
}

void Engine::queueDestroy(const std::shared_ptr<Component>& c) {
    if (c->destroyed_ || c->destroyPending_) return;
    c->destroyPending_ = true;
    pendingComponentDestroys_.push_back(c);
}

// Holds the object weakly, so a waiting entry does not keep it alive. The deadline is in scaled
// time and stops coming closer while time is scaled to zero.
void Engine::queueTimedDestroy(const std::shared_ptr<Object>& o, double scaledDelay) {
    timedDestroys_.emplace_back(o, clock_.preciseTime() + scaledDelay);
}

void Engine::processDestroys() {
    const double now = clock_.preciseTime();
    // Timed entries are handled before the queues are drained, so an object whose time has come
    // can go in this same call. Entries whose object has died some other way are dropped.
    std::erase_if(timedDestroys_, [&](const auto& entry) {
        auto o = entry.first.lock();
        if (!o || o->destroyed_) return true;
        if (entry.second > now + 1e-9) return false;
        o->destroy();
        return true;
    });
    // Destroys asked for by destroy handlers run in the same pass.
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        // Moved out before the loop because destroy handlers may queue more, which would otherwise
        // change the list being walked. The outer loop then picks up the new ones.
        auto objects = std::move(pendingObjectDestroys_);
        pendingObjectDestroys_.clear();
        for (auto& o : objects) destroyNow(o);
        auto comps = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (auto& c : comps) destroyComponentNow(c);
    }
}

void Engine::destroyNow(const std::shared_ptr<Object>& o) {
    if (o->destroyed_) return;
    // Children first is what callers see least of; tell the whole tree, top down, then drop it.
    std::vector<std::shared_ptr<Object>> tree{o};
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (auto& ch : tree[i]->children_) tree.push_back(ch);
    for (auto& node : tree) {
        // Walks a copy, since a handler may change the component list of its own object.
        for (auto& c : std::vector(node->components_)) {
            if (c->destroyed_) continue;
            disable(*c);
            // A component that never woke is not told of its end, so onDestroyed can rely on
            // onWake having run.
            if (c->woke_) guarded(std::string(c->typeName()) + ".onDestroyed", [&] { c->onDestroyed(); });
            c->destroyed_ = true;
            if (c->registered_) ++deadInRegistry_;
            cancelCalls(*c);
            // Calls and routines are only marked here. This code may itself be running inside one
            // of them, so the entries are removed later.
            stopAllRoutines(*c);
        }
    }
    // Done after the handlers of the whole tree have run, so while they run the tree's objects are
    // not yet marked destroyed and their links are intact.
    for (auto& node : tree) {
        node->destroyed_ = true;
        node->destroyPending_ = false;
    }
    // A destroyed object reads absent, so it lets go of its tree: handles are strong, and a widget
    // pointing back at its own screen would otherwise keep every closed screen in memory.
    for (auto& node : tree) {
        node->components_.clear();
        node->children_.clear();
    }
    if (auto p = o->parent_.lock()) {
        std::erase(p->children_, o);
        p->markTreeChanged();
    }
    std::erase(sceneRoots_, o);
    std::erase(persistentRoots_, o);
}

// Follows the same order as for a whole object: disabled, told, marked, then its calls and
// routines stopped. The owner lives on, so it has to drop the component and be told that its tree
// changed.
void Engine::destroyComponentNow(const std::shared_ptr<Component>& c) {
    if (c->destroyed_) return;
    disable(*c);
    if (c->woke_) guarded(std::string(c->typeName()) + ".onDestroyed", [&] { c->onDestroyed(); });
    c->destroyed_ = true;
    c->destroyPending_ = false;
    if (c->registered_) ++deadInRegistry_;
    cancelCalls(*c);
    stopAllRoutines(*c);
    if (auto o = c->owner_.lock()) {
        std::erase(o->components_, c);
        o->markTreeChanged();
    }
}

// Waits until the dead reach a quarter of the entries plus four: with 100 entries, the 29th
// destroy is the first to trigger it (29 * 4 = 116). The constant spares small registries a pass
// after each destroy.
void Engine::compactRegistry() {
    // Dead entries are dropped in bulk so iteration stays in creation order without churn. The
    // destroys are counted as they happen, so a frame need not visit every entry to know.
    if (deadInRegistry_ * 4 < registry_.size() + 16) return;
    std::erase_if(registry_, [](const RegistryEntry& w) {
        auto c = w.lock();
        return !c || c->destroyed_;
    });
    deadInRegistry_ = 0;
    // Entries have moved to new positions, and the changed number makes that visible.
    ++registryGeneration_;
}

// ---------------------------------------------------------------- templates and cloning

void Engine::registerTemplate(std::string path, TemplateFactory factory) {
    for (auto& t : templates_)
        if (t.path == path) {
            t.factory = std::move(factory);
            // Dropping the built tree makes the next load run the new factory. Clones made earlier
            // are separate objects and stay as they are.
            t.built.reset();
            return;
        }
    templates_.push_back({std::move(path), std::move(factory), nullptr});
}

bool Engine::hasTemplate(std::string_view path) const {
    return std::any_of(templates_.begin(), templates_.end(), [&](const auto& t) { return t.path == path; });
}

void Engine::forgetTemplate(std::string_view path) {
    std::erase_if(templates_, [&](const auto& t) { return t.path == path; });
}

// Builds the template on first use and keeps it. The handle points at the shared template itself,
// so a change made through it shows in later clones; spawn() gives a copy.
Handle<Object> Engine::loadTemplate(std::string_view path) {
    for (auto& t : templates_) {
        if (t.path != path) continue;
        if (!t.built) {
            // The root is named after the last part of the path: "ui/Popup" gives "Popup".
            const auto slash = t.path.rfind('/');
            auto root = std::make_shared<Object>(slash == std::string::npos ? t.path : t.path.substr(slash + 1),
                                                 Space::Template);
            root->templatePath_ = t.path;
            // A factory that fails leaves t.built empty, so the half-made tree is dropped and the
            // next load tries again.
            if (!guarded("template '" + t.path + "'", [&] { t.factory(*root); })) return {};
            t.built = root;
        }
        return Handle<Object>(t.built);
    }
    Log::error("resource not found: '" + std::string(path) + "'");
    return {};
}

// Copies the structure and notes in remap which copy stands for which source. Components may still
// point into the source tree at this stage; clone() corrects that once the whole tree exists.
// Destroyed components and children are left out.
std::shared_ptr<Object> Engine::cloneTree(const Object& source, HandleRemap& remap, Space space,
                                          std::vector<std::shared_ptr<Component>>& made) {
    auto copy = std::make_shared<Object>(source.name_, space);
    copy->tag_ = source.tag_;
    copy->active_ = source.active_;
    copy->localPosition_ = source.localPosition_;
    copy->localEuler_ = source.localEuler_;
    copy->localRotation_ = source.localRotation_;
    copy->localScale_ = source.localScale_;
    remap.mapObject(&source, copy);
    for (const auto& c : source.components_) {
        if (c->destroyed_) continue;
        auto cc = c->cloneComponent();
        cc->owner_ = copy;
        copy->components_.push_back(cc);
        remap.mapComponent(c.get(), cc);
        made.push_back(cc);
    }
    for (const auto& ch : source.children_) {
        if (ch->destroyed_) continue;
        auto cch = cloneTree(*ch, remap, space, made);
        cch->parent_ = copy;
        copy->children_.push_back(cch);
    }
    return copy;
}

Handle<Object> Engine::clone(const Handle<Object>& source, const Handle<Object>& parent) {
    if (!source) {
        Log::error("clone: the source object is missing or destroyed");
        return {};
    }
    // A handle that was never assigned means no parent and makes a root. One that was assigned but
    // is now dead is a mistake of the caller, so it throws instead of quietly making a root.
    if (parent.assigned() && !parent) throw DestroyedError("clone: the parent is destroyed");
    const Space space = parent ? parent->space_ : Space::Scene;
    HandleRemap remap;
    std::vector<std::shared_ptr<Component>> made;
    auto copy = cloneTree(*source, remap, space, made);
    copy->name_ = source->name_ + "(Clone)";
    copy->templatePath_ = source->templatePath_;
    // Runs after the whole tree is copied, because a component may point at an object that comes
    // later in the tree and would have no copy yet.
    for (auto& c : made) guarded(std::string(c->typeName()) + ".remapHandles", [&] { c->remapHandles(remap); });
    // The copy is attached before it is activated, so activeInHierarchy() takes the parent into
    // account and wake handlers find their place in the tree.
    if (parent) {
        copy->parent_ = parent.shared();
        parent->children_.push_back(copy);
        parent->markTreeChanged();
    } else {
        rootsOf(space).push_back(copy);
    }
    // Copies made inside a template stay dormant: they are neither registered nor woken until they
    // are cloned into a live space.
    if (space != Space::Template) {
        for (auto& c : made) registerComponent(c);
        if (copy->activeInHierarchy()) copy->activateTree();
    }
    return Handle<Object>(copy);
}

Handle<Object> Engine::clone(const Handle<Object>& source, const Vec3& position, const Quat& rotation,
                             const Handle<Object>& parent) {
    // Placed before it wakes, so wake handlers see where they stand.
    if (!source) return clone(source, parent);
    // The plain clone wakes the copy before it returns, so moving the copy afterwards would be too
    // late. The source is given the wanted pose for the copy to inherit, and its own is put back
    // on success and on failure alike.
    const Vec3 keepPos = source->localPosition_;
    const Quat keepRot = source->localRotation_;
    const Vec3 keepEuler = source->localEuler_;
    auto& src = *source.get();
    src.localPosition_ = position;
    src.localRotation_ = rotation;
    src.localEuler_ = rotation.toEulerDegrees();
    Handle<Object> copy;
    try {
        copy = clone(source, parent);
    } catch (...) {
        src.localPosition_ = keepPos;
        src.localRotation_ = keepRot;
        src.localEuler_ = keepEuler;
        throw;
    }
    src.localPosition_ = keepPos;
    src.localRotation_ = keepRot;
    src.localEuler_ = keepEuler;
    return copy;
}

Handle<Object> Engine::spawn(std::string_view path, const Handle<Object>& parent) {
    auto t = loadTemplate(path);
    if (!t) return {};
    return clone(t, parent);
}

// ---------------------------------------------------------------- scenes

void Engine::addScene(std::string name, std::function<void(Engine&)> build) {
    scenes_.push_back({std::move(name), std::move(build)});
}

// The index is the order in which scenes were added. If a name was added twice, the first one is
// found.
int Engine::sceneIndex(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Engine::loadScene(std::string_view name) {
    const int index = sceneIndex(name);
    if (index < 0) {
        Log::error("scene '" + std::string(name) + "' is not in the build list");
        return;
    }
    loadScene(index);
}

void Engine::loadScene(int index) {
    if (index < 0 || index >= sceneCount()) {
        Log::error("scene index " + std::to_string(index) + " is not in the build list");
        return;
    }
    // Inside a frame the old scene's components may still be running, so the load waits for the
    // end of step(). There is one slot, so the last request of a frame wins.
    if (insideFrame_) queuedScene_ = index;
    else performSceneLoad(index);
}

std::shared_ptr<const SceneLoad> Engine::loadSceneWithProgress(int index) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneIndex = index;
    if (index < 0 || index >= sceneCount()) {
        Log::error("scene index " + std::to_string(index) + " is not in the build list");
        // A bad index gives a load that is already done, so a caller waiting on it does not wait
        // for ever.
        load->done = true;
        return load;
    }
    // Three ticks each add 0.3 to the progress, held to at most 0.9, and the fourth sets it to 1
    // and queues the scene.
    load->framesLeft = 4;
    sceneLoads_.push_back(load);
    return load;
}

void Engine::tickSceneLoads() {
    for (auto it = sceneLoads_.begin(); it != sceneLoads_.end();) {
        auto& load = **it;
        --load.framesLeft;
        if (load.framesLeft > 0) {
            load.progress = std::min(0.9f, load.progress + 0.3f);
            ++it;
            continue;
        }
        load.progress = 1.f;
        load.done = true;
        // Replaces a scene queued earlier in the frame. If several loads end on the same tick, the
        // last in the list is the one performed.
        queuedScene_ = load.sceneIndex;
        it = sceneLoads_.erase(it);
    }
}

void Engine::performSceneLoad(int index) {
    // The old scene goes at once, every object told; the persistent set stays.
    processDestroys();
    // A copy, because destroyNow() erases each root from sceneRoots_ as it goes.
    auto old = sceneRoots_;
    for (auto& r : old) destroyNow(r);
    // Removes what destroy handlers may have created in the old scene, so the new one starts with
    // an empty list.
    sceneRoots_.clear();
    // Index and name are set before the build function runs, so code called from it sees the new
    // scene as the active one.
    activeScene_ = index;
    activeSceneName_ = scenes_[static_cast<std::size_t>(index)].name;
    Log::info("scene loaded: " + activeSceneName_);
    guarded("scene '" + activeSceneName_ + "'", [&] { scenes_[static_cast<std::size_t>(index)].build(*this); });
}

// ---------------------------------------------------------------- delayed calls

void Engine::schedule(Component& target, std::string op, double delay, double interval) {
    if (!target.isAlive()) throw DestroyedError(std::string(target.typeName()) + ": delayed call on a destroyed component");
    DelayedCall call;
    call.target = target.weak_from_this();
    // The address is kept for comparing only; the weak reference above is what the call is made
    // through.
    call.key = &target;
    call.op = std::move(op);
    call.due = clock_.preciseTime() + std::max(0.0, delay);
    // A negative interval means the call runs once; zero or more makes it repeat.
    call.interval = interval;
    call.order = callOrder_++;
    calls_.push_back(std::move(call));
}

void Engine::cancelCalls(const Component& target, std::string_view op) {
    // An empty op matches each call of the component. Entries are marked and not erased, because
    // this may be called from an operation that runDelayedCalls() is in the middle of running.
    for (auto& c : calls_)
        if (c.key == &target && (op.empty() || c.op == op)) c.cancelled = true;
}

bool Engine::isCallPending(const Component& target, std::string_view op) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
        return !c.cancelled && c.key == &target && (op.empty() || c.op == op);
    });
}

void Engine::runDelayedCalls() {
    const double now = clock_.preciseTime();
    // Calls due now, earliest first; calls scheduled while these run wait for a later frame.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due <= now + 1e-9) due.push_back(i);
    // Calls due at the same moment run in the order they were scheduled, which keeps a run
    // repeatable.
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        if (calls_[a].due != calls_[b].due) return calls_[a].due < calls_[b].due;
        return calls_[a].order < calls_[b].order;
    });
    std::vector<std::uint64_t> orders;
    for (auto i : due) orders.push_back(calls_[i].order);
    // Each call is looked up again by its order number, since an operation that ran before it may
    // have cancelled it or added to the list.
    for (auto order : orders) {
        auto it = std::find_if(calls_.begin(), calls_.end(), [&](const DelayedCall& c) { return c.order == order; });
        if (it == calls_.end() || it->cancelled) continue;
        auto target = it->target.lock();
        // Copied because the operation may schedule another call, which can move the entries and
        // leave the iterator dangling.
        const std::string op = it->op;
        if (it->interval >= 0) {
            // Counted from the old due time and not from now, so repeats do not drift: due at 1.0
            // with an interval of 0.5 and run at 1.02, the next is due at 1.5. A call that is
            // behind runs once per frame until it catches up. The minimum keeps the due time
            // moving for an interval of zero.
            it->due += std::max(it->interval, 1e-6);
        } else {
            // Marked before it runs, so the operation no longer sees itself as pending and can
            // schedule itself afresh.
            it->cancelled = true;
        }
        if (!target || !target->isAlive()) {
            it->cancelled = true;
            continue;
        }
        guarded(std::string(target->typeName()) + "." + op, [&] { target->callOperation(op, {}); });
    }
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled || c.target.expired(); });
}

// ---------------------------------------------------------------- tasks

void Engine::post(std::string name, std::function<void()> task, double unscaledDelay) {
    // The frame number keeps a task from running in the frame it was posted in, even with no
    // delay.
    tasks_.push_back({std::move(name), std::move(task), clock_.preciseUnscaledTime() + std::max(0.0, unscaledDelay),
                      clock_.frameCount()});
}

void Engine::postFromAnyThread(std::string name, std::function<void()> task) {
    // Guards just the list of foreign tasks. The clock is not read here, since it belongs to the
    // engine's thread; the zeros make the task due at once when it is collected.
    std::lock_guard lock(foreignMutex_);
    foreignTasks_.push_back({std::move(name), std::move(task), 0, 0});
}

std::size_t Engine::pendingTasks() const {
    std::lock_guard lock(foreignMutex_);
    return tasks_.size() + foreignTasks_.size();
}

void Engine::runTasks() {
    {
        // Held while the tasks are moved over and released before any of them runs, so a task may
        // itself call postFromAnyThread() without locking up.
        std::lock_guard lock(foreignMutex_);
        for (auto& t : foreignTasks_) {
            t.due = 0;
            t.postedFrame = 0;
            tasks_.push_back(std::move(t));
        }
        foreignTasks_.clear();
    }
    const double now = clock_.preciseUnscaledTime();
    const std::uint64_t frame = clock_.frameCount();
    // Due tasks leave the list before the first one runs, because a task may post another and
    // change the list.
    std::vector<Task> due;
    for (auto it = tasks_.begin(); it != tasks_.end();) {
        if (it->postedFrame < frame && it->due <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = tasks_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : due) guarded(t.name, t.run);
}

// ---------------------------------------------------------------- routines

RoutineId Engine::startRoutine(Component& owner, Routine routine, std::string_view name) {
    if (!owner.isAlive()) throw DestroyedError(std::string(owner.typeName()) + ": routine started on a destroyed component");
    // An empty routine gives back a default id and takes no slot.
    if (!routine.valid()) return {};
    auto slot = std::make_unique<RoutineSlot>();
    slot->id = nextRoutineId_++;
    slot->owner = owner.weak_from_this();
    slot->key = &owner;
    slot->name = std::string(owner.typeName()) + "." + std::string(name);
    slot->handle = routine.release();
    const RoutineId id{slot->id};
    // The slot lives on the heap, so this pointer holds even if the routine starts others and
    // routines_ grows.
    RoutineSlot* raw = slot.get();
    routines_.push_back(std::move(slot));
    // Runs at once up to its first wait, the way callers expect.
    if (!resume(*raw)) raw->stopped = true;
    return id;
}

// The id must belong to this owner, so one component can't stop another's routine by number. The
// slot is only marked, since a routine may stop itself and its frame must not be destroyed while
// it runs.
void Engine::stopRoutine(const Component& owner, RoutineId id) {
    for (auto& s : routines_)
        if (s->id == id.value && s->key == &owner) s->stopped = true;
}

void Engine::stopAllRoutines(const Component& owner) {
    for (auto& s : routines_)
        if (s->key == &owner) s->stopped = true;
}

bool Engine::isRoutineRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const auto& s) { return s->id == id.value && !s->stopped; });
}

std::size_t Engine::routineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->stopped; }));
}

// Runs the routine to its next wait and says whether there is more to come. False means it
// finished or threw, and the callers then mark the slot stopped.
bool Engine::resume(RoutineSlot& slot) {
    auto& promise = slot.handle.promise();
    // Clears the wait that has just ended; the routine sets a new one when it next suspends.
    promise.wait = std::monostate{};
    ++routineDepth_;
    slot.handle.resume();
    --routineDepth_;
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::error(slot.name + ": " + e.what());
        } catch (...) {
            Log::error(slot.name + ": unknown error");
        }
        return false;
    }
    return !slot.handle.done();
}

bool Engine::ready(RoutineSlot& slot, bool endOfFrame) {
    auto& promise = slot.handle.promise();
    const std::uint64_t frame = clock_.frameCount();
    return std::visit(
        [&](auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, WaitEndOfFrame>) {
                // Resumed in the second pass of the frame alone; the branch below keeps the other
                // waits out of that pass.
                return endOfFrame;
            } else if (endOfFrame) {
                return false;
            } else if constexpr (std::is_same_v<W, std::monostate>) {
                return true;
            } else if constexpr (std::is_same_v<W, WaitNextFrame>) {
                // A wait begun in this frame is not over in this frame, even if the pass reaches
                // it afterwards.
                return promise.waitFrame < frame;
            } else if constexpr (std::is_same_v<W, WaitScaled>) {
                if (promise.waitFrame >= frame) return false;
                // Adds up one frame's time per question, so it must be asked once per frame. A
                // wait of 0.05 s begun in frame 10 at 60 frames a second gathers three frames and
                // ends in frame 13.
                w.elapsed += clock_.preciseDeltaTime();
                // Relative tolerance: 150 frames of 1/60 s at scale 0.0001 make 0.00025 s, not a frame more.
                return w.elapsed + std::max(1e-12, w.duration * 1e-9) >= w.duration;
            } else if constexpr (std::is_same_v<W, WaitUnscaled>) {
                // Compares with a fixed moment on the unscaled clock, so it needs no sum and runs
                // on while scaled time stands still.
                return promise.waitFrame < frame && clock_.preciseUnscaledTime() + 1e-9 >= w.until;
            } else if constexpr (std::is_same_v<W, WaitUntil>) {
                if (promise.waitFrame >= frame) return false;
                bool ok = false;
                // No condition counts as met. One that throws stops the routine, since asking
                // again would most likely fail in each frame.
                if (!guarded(slot.name + " (wait condition)", [&] { ok = !w.condition || w.condition(); })) {
                    slot.stopped = true;
                    return false;
                }
                return ok;
            } else {
                return true;
            }
        },
        promise.wait);
}

void Engine::runRoutines(bool endOfFrame) {
    // Routines started during this pass are left out; startRoutine() has already run them up to
    // their first wait.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineSlot& slot = *routines_[i];
        if (slot.stopped) continue;
        auto owner = slot.owner.lock();
        if (!owner || !owner->isAlive()) {
            slot.stopped = true;
            continue;
        }
        // Asked again after ready(), because a wait condition is game code and may have stopped
        // this very routine.
        if (!ready(slot, endOfFrame) || slot.stopped) continue;
        if (!resume(slot)) slot.stopped = true;
    }
}

void Engine::sweepRoutines() {
    // Frames are destroyed here only, never while any routine is running.
    for (auto& s : routines_) {
        // Catches routines whose owner died without stopping them, so their frames do not linger.
        if (!s->stopped) {
            auto owner = s->owner.lock();
            if (!owner || !owner->isAlive()) s->stopped = true;
        }
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineSlot>& s) {
        if (!s->stopped) return false;
        // The slot doesn't free the coroutine frame by itself, so it is destroyed before the slot
        // is erased.
        if (s->handle) s->handle.destroy();
        return true;
    });
}

} // namespace engine
