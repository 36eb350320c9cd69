/*
 * Turns a request for a number of items into a timed burst. CollectItem starts PopItems as a
 * routine, which takes each item from itemAt, sets it up with the start and target objects,
 * launches it and waits for the next slot. Items report back through a callback that plays the
 * sound. onWake must run first, since it finds the target icon and the sound player.
 */
#include "state/ItemCollectingController.hpp"

#include "platform/engine/Clock.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/WeakHandle.hpp"
#include "state/ControllerScript.hpp"

namespace game {

namespace {
constexpr const char* kHeaderTag = "Header";
constexpr const char* kHeaderCoinIcon = "CoinsImage";
} // namespace

void ItemCollectingController::onWake() {
    _instance = instance = selfAs<ItemCollectingController>();
    _audioSource = object().get<engine::SoundPlayer>();
    if (const auto header = engine().findWithTag(kHeaderTag)) itemDisplayer = header->findDescendant(kHeaderCoinIcon);
    auto& store = engine().store();
    // The first tutorial keeps the sound whatever the switch says; the switch still decides below.
    if (store.getInt("soundEnabled", 0) != 1 && store.getInt("FirstPlay", 0) != 1 && _audioSource) _audioSource->volume = 0.f;
}

void ItemCollectingController::CollectItem(int count) { startRoutine(PopItems(count), "PopItems"); }

void ItemCollectingController::CollectItemAtPosition(engine::Vec3 position, int count) {
    // popPosition is shared, so items still to come from a running burst are also handed the moved
    // object.
    if (popPosition) popPosition->setPosition(position);
    CollectItem(count);
}

void ItemCollectingController::PlayCollectingSound() {
    if (ControllerScript::isSoundOn() && _audioSource) _audioSource->play();
}

engine::Handle<ItemCollectingController::Item> ItemCollectingController::itemAt(std::size_t index) {
    if (index < _itemList.size()) {
        const auto& pooled = _itemList[index];
        // The null test skips an item already destroyed; the running test skips one still in
        // flight from an overlapping burst.
        if (pooled && !pooled->isAnimationRunning()) return pooled;
    }
    const auto copy = engine().clone(itemPrefab);
    copy->destroyAfter(kItemLifetime);
    auto item = copy->get<Item>();
    _itemList.push_back(item);
    return item;
}

engine::Routine ItemCollectingController::PopItems(int count) {
    // One clock for the whole burst: item i leaves at i pauses after the first, so frame lengths
    // never add up to a slower burst.
    const double pause = emissionRate;
    const engine::Clock& clock = engine().clock();
    const double start = clock.preciseTime();
    // Weak: the pool keeps the items, so an item must not keep its controller.
    const engine::WeakHandle<ItemCollectingController> self = selfAs<ItemCollectingController>();
    for (int i = 0; i < count; ++i) {
        const auto item = itemAt(static_cast<std::size_t>(i));
        item->Initialize({0, 0, 0}, itemDisplayer, popPosition, _playSoundMode, _expansionMode, [self] {
            if (const auto controller = self.lock()) controller->PlayCollectingSound();
        });
        item->StartAnimation();
        const double due = start + pause * (i + 1);
        // With a start of 10 s and a pause of 0.2 s, items are due at 10, 10.2 and 10.4. The small
        // margin keeps rounding from costing an extra frame.
        co_await engine::until([&clock, due] { return clock.preciseTime() + 1e-9 >= due; });
    }
}

void ItemCollectingController::remapHandles(engine::HandleRemap& r) {
    ComponentOf<ItemCollectingController>::remapHandles(r);
    // Covers every non-static handle field, the pool included; a new one needs its own line here.
    r(itemDisplayer);
    r(popPosition);
    r(itemPrefab);
    r(_itemList);
    r(_audioSource);
}

std::string ItemCollectingController::describe() const { return std::to_string(_itemList.size()) + " item(s) made"; }

void ItemCollectingController::declareOperations(engine::Operations<ItemCollectingController>& ops) {
    ops.add("CollectItem", &ItemCollectingController::CollectItem);
    ops.add("PlayCollectingSound", &ItemCollectingController::PlayCollectingSound);
}

} // namespace game
