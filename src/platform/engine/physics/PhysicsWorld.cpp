/*
 * Runs one physics step over the enabled shapes. onFixedStep takes a snapshot of entries, moves
 * the dynamic bodies one after another against everything that is not dynamic, then settles the
 * remaining pairs; both passes note their touches in touched_ through record. compare sets
 * touched_ against pairs_, the result of the step before, and deliver hands the outcome to the
 * listeners. An entry holds its own copy of the placed shape, so code that moves a body must call
 * replace before the next test.
 */
#include "platform/engine/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Clock.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/physics/Body.hpp"
#include "platform/engine/physics/CollisionShape.hpp"
#include "platform/engine/physics/Contact.hpp"
#include "platform/engine/physics/ContactListener.hpp"
#include "platform/engine/physics/PhysicsMath.hpp"

namespace engine {

using physics::dot;

namespace {
// Past this many sub-steps a body is too fast for anything the games throw; it may then tunnel.
constexpr int kMaxSubSteps = 64;
// Shapes thinner than this still get sub-steps of this length, or a speck would take hundreds.
constexpr float kShortestSubStep = 0.01f;
} // namespace

void PhysicsWorld::onFixedStep() {
    const float step = static_cast<float>(Clock::kFixedStep);
    std::vector<Entry> entries = gather();
    std::vector<Handle<Body>> movers;
    for (const Handle<Body>& body : engine().findComponents<Body>()) {
        // Kinematic bodies get no forces and are not moved here, yet their shapes stay in the
        // entries as obstacles.
        if (!body->enabled() || body->isKinematic()) continue;
        body->applyForces(step, gravity_);
        movers.push_back(body);
    }
    touched_.clear();
    for (const Handle<Body>& body : movers) moveDynamic(entries, body, shapesOf(entries, body), step);
    touchRemaining(entries);
    const std::vector<Report> reports = compare();
    // Stored before any hook runs, so contactCount() called from a hook already counts this step.
    // The reports are copies and do not depend on either map.
    pairs_ = std::move(touched_);
    touched_.clear();
    for (const Report& r : reports) deliver(r);
}

std::vector<PhysicsWorld::Entry> PhysicsWorld::gather() {
    std::vector<Entry> entries;
    for (const Handle<CollisionShape>& shape : engine().findComponents<CollisionShape>()) {
        if (!shape->enabled()) continue;
        // Id 0 means not numbered yet. A shape keeps its id from step to step, which is what lets
        // compare find the same pair again.
        if (shape->worldId() == 0) shape->setWorldId(nextId_++);
        Entry e;
        e.shape = shape;
        e.placed = shape->placed();
        e.body = shape->object().getInParent<Body>();
        // Under a disabled body the shape counts as body-less: it still blocks dynamic bodies but
        // no longer moves with the step.
        if (e.body && !e.body->enabled()) e.body = {};
        e.dynamic = e.body && !e.body->isKinematic();
        e.trigger = shape->isTrigger;
        entries.push_back(std::move(e));
    }
    return entries;
}

// Returns indices, which stay valid for the whole step because entries is not resized after
// gather.
std::vector<std::size_t> PhysicsWorld::shapesOf(const std::vector<Entry>& entries, const Handle<Body>& body) {
    std::vector<std::size_t> own;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].body == body) own.push_back(i);
    return own;
}

void PhysicsWorld::replace(std::vector<Entry>& entries, const std::vector<std::size_t>& own) {
    for (std::size_t i : own) entries[i].placed = entries[i].shape->placed();
}

void PhysicsWorld::moveDynamic(std::vector<Entry>& entries, const Handle<Body>& body, const std::vector<std::size_t>& own,
                               float step) {
    Object& object = body->object();
    // A body without shapes leaves this infinite and moves in a single sub-step.
    float thinnest = INFINITY;
    for (std::size_t i : own) thinnest = std::min(thinnest, entries[i].placed.thinnest());
    const float travel = body->velocity().length() * step;
    int subSteps = 1;
    if (std::isfinite(thinnest) && travel > 0)
        subSteps = std::clamp(static_cast<int>(std::ceil(travel / std::max(thinnest, kShortestSubStep))), 1, kMaxSubSteps);
    const float h = step / static_cast<float>(subSteps);
    for (int k = 0; k < subSteps; ++k) {
        object.setPosition(object.position() + body->velocity() * h);
        if (body->angularVelocity().length() > 0)
            object.setRotation(physics::turnBy(body->angularVelocity(), h) * object.rotation());
        // The snapshot still has the old placement; without this the tests below would run against
        // where the body was.
        replace(entries, own);
        for (std::size_t i : own) {
            for (Entry& other : entries) {
                Entry& mine = entries[i];
                // The body's own shapes are dynamic too, so this also keeps it from colliding with
                // itself.
                if (other.dynamic || !mine.placed.boundsOverlap(other.placed)) continue;
                const physics::Touch touch = physics::collide(mine.placed, other.placed);
                if (!touch.hit) continue;
                record(mine, other, touch);
                if (mine.trigger || other.trigger) continue;
                // Within the contact skin the depth can be just below 0; that counts as a touch
                // but must not pull the body back in.
                if (touch.depth > 0) object.setPosition(object.position() + touch.normal * touch.depth);
                const float into = dot(body->velocity(), touch.normal);
                // Only the part heading into the surface goes: velocity (2, -3, 0) on a floor with
                // normal (0, 1, 0) has into = -3 and becomes (2, 0, 0), so sliding survives.
                if (into < 0) body->setVelocity(body->velocity() - touch.normal * into);
                // Later shapes in this sub-step must see the pushed-out position, or they would
                // push for the same overlap again.
                replace(entries, own);
            }
        }
    }
}

void PhysicsWorld::touchRemaining(std::vector<Entry>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& a = entries[i];
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            Entry& b = entries[j];
            // Dynamic against the rest was settled while moving.
            const bool bothDynamic = a.dynamic && b.dynamic;
            // Triggers between two non-dynamic shapes are missed by moveDynamic, so they are
            // picked up here, provided one side has a body.
            const bool looseTrigger = !a.dynamic && !b.dynamic && (a.trigger || b.trigger) && (a.body || b.body);
            if (!bothDynamic && !looseTrigger) continue;
            if (a.body && a.body == b.body) continue;
            if (!a.placed.boundsOverlap(b.placed)) continue;
            const physics::Touch touch = physics::collide(a.placed, b.placed);
            if (!touch.hit) continue;
            record(a, b, touch);
            if (!bothDynamic || a.trigger || b.trigger) continue;
            // Apart by inverse mass; the closing speed along the normal is lost, shared the same way.
            const float wa = 1.f / a.body->mass(), wb = 1.f / b.body->mass();
            // The lighter body yields more: masses 1 and 3 give weights 1 and 1/3, so shares of
            // 0.75 and 0.25.
            const float shareA = wa / (wa + wb), shareB = wb / (wa + wb);
            const float depth = std::max(touch.depth, 0.f);
            a.body->object().setPosition(a.body->object().position() + touch.normal * (depth * shareA));
            b.body->object().setPosition(b.body->object().position() - touch.normal * (depth * shareB));
            // Negative while a approaches b. With masses 1 and 3, normal (1, 0, 0), a at -4 along
            // x and b at rest, closing is -4 and both end at -1: no approach is left and momentum
            // is kept.
            const float closing = dot(a.body->velocity() - b.body->velocity(), touch.normal);
            if (closing < 0) {
                a.body->setVelocity(a.body->velocity() - touch.normal * (closing * shareA));
                b.body->setVelocity(b.body->velocity() + touch.normal * (closing * shareB));
            }
            replace(entries, shapesOf(entries, a.body));
            replace(entries, shapesOf(entries, b.body));
        }
    }
}

// Files the pair under its lower id first, whichever order the caller tested it in. For ids 7 and
// 3 the key is (3, 7) and the normal is negated, so that it still points from second towards
// first.
void PhysicsWorld::record(const Entry& a, const Entry& b, const physics::Touch& touch) {
    const bool aFirst = a.shape->worldId() < b.shape->worldId();
    const Entry& first = aFirst ? a : b;
    const Entry& second = aFirst ? b : a;
    const PairKey key{first.shape->worldId(), second.shape->worldId()};
    if (touched_.count(key)) return;  // the first touch of the step is the one reported
    Pair p;
    p.first = first.shape;
    p.second = second.shape;
    p.firstObject = first.shape->objectHandle();
    p.secondObject = second.shape->objectHandle();
    // Kept so that compare can tell an unbroken contact from one where a shape was switched off
    // and on between two steps.
    p.firstOffs = first.shape->timesSwitchedOff();
    p.secondOffs = second.shape->timesSwitchedOff();
    p.trigger = a.trigger || b.trigger;
    p.point = touch.point;
    p.normal = aFirst ? touch.normal : -touch.normal;
    touched_.emplace(key, std::move(p));
}

// Ends are listed before begins and stays. A pair in both maps counts as the same contact only if
// its trigger flag and both switch-off counts match; if a count went from 2 to 3, the old contact
// is reported as ended and a new one as begun in the same step. A shape that was disabled or
// destroyed is not gathered, so its pairs end here.
std::vector<PhysicsWorld::Report> PhysicsWorld::compare() const {
    std::vector<Report> reports;
    for (const auto& [key, was] : pairs_) {
        auto now = touched_.find(key);
        const bool same = now != touched_.end() && now->second.trigger == was.trigger &&
                          now->second.firstOffs == was.firstOffs && now->second.secondOffs == was.secondOffs;
        if (!same) reports.push_back({Report::End, was});
    }
    for (const auto& [key, now] : touched_) {
        auto was = pairs_.find(key);
        const bool same = was != pairs_.end() && was->second.trigger == now.trigger &&
                          was->second.firstOffs == now.firstOffs && was->second.secondOffs == now.secondOffs;
        reports.push_back({same ? Report::Stay : Report::Begin, now});
    }
    return reports;
}

// Each side is told about the other object, with its own shape first and the normal pointing
// towards itself.
void PhysicsWorld::deliver(const Report& r) const {
    const Pair& p = r.pair;
    const Contact toFirst{p.secondObject, p.first, p.second, p.point, p.normal};
    const Contact toSecond{p.firstObject, p.second, p.first, p.point, -p.normal};
    deliverTo(p.firstObject, r.phase, p.trigger, toFirst);
    deliverTo(bodyAbove(p.firstObject), r.phase, p.trigger, toFirst);
    deliverTo(p.secondObject, r.phase, p.trigger, toSecond);
    deliverTo(bodyAbove(p.secondObject), r.phase, p.trigger, toSecond);
}

Handle<Object> PhysicsWorld::bodyAbove(const Handle<Object>& shapeObject) {
    // A body above a shape's object hears that shape's contacts too.
    if (!shapeObject) return {};
    const Handle<Body> body = shapeObject->getInParent<Body>();
    // Null when the body sits on the shape's own object, which deliver has already served;
    // otherwise its listeners would hear the contact twice.
    if (!body || body->objectHandle() == shapeObject) return {};
    return body->objectHandle();
}

void PhysicsWorld::deliverTo(const Handle<Object>& to, Report::Phase phase, bool trigger, const Contact& contact) const {
    if (!to) return;
    // Indexed by the trigger flag and then the phase, so the columns must keep the order of
    // Report::Phase.
    static const char* const kNames[2][3] = {{"onContactBegin", "onContactStay", "onContactEnd"},
                                             {"onTriggerBegin", "onTriggerStay", "onTriggerEnd"}};
    // A copied list of shared pointers, so a hook may add or remove components during the loop.
    // One destroyed by an earlier hook is caught by the isAlive check.
    const std::vector<std::shared_ptr<Component>> components = to->components();
    for (const auto& c : components) {
        if (!c->isAlive()) continue;
        auto* listener = dynamic_cast<ContactListener*>(c.get());
        if (!listener) continue;
        guarded(std::string(c->typeName()) + "." + kNames[trigger][phase], [&] {
            switch (phase) {
            case Report::Begin: trigger ? listener->onTriggerBegin(contact) : listener->onContactBegin(contact); break;
            case Report::Stay: trigger ? listener->onTriggerStay(contact) : listener->onContactStay(contact); break;
            case Report::End: trigger ? listener->onTriggerEnd(contact) : listener->onContactEnd(contact); break;
            }
        });
    }
}

} // namespace engine
