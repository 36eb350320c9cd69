#pragma once
// ItemCollectingController: starts bursts of flying items (coins) from `popPosition` to the header's
// coin icon. Callers point `popPosition` at the button that was pressed, then ask for a number of
// items; the items come one after another, `emissionRate` seconds apart, and are pooled: an item
// that has landed is gone, so its place in the pool gets a new one.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/ui/ItemCollectingAnimation.hpp"

namespace engine {
class SoundPlayer;
}

namespace game {

class ItemCollectingController : public engine::ComponentOf<ItemCollectingController> {
public:
    using Item = engine::ItemCollectingAnimation;
    static constexpr float kItemLifetime = 2.2f;
    static constexpr const char* kItemTemplatePath = "Prefabs/CollectItem";

    // The controller that woke last.
    static inline engine::Handle<ItemCollectingController> _instance{};
    static inline engine::Handle<ItemCollectingController> instance{};

    Item::PLAY_SOUND_MODE _playSoundMode = Item::PLAY_SOUND_MODE::End_The_Collect;
    Item::EXPANSION_MODE _expansionMode = Item::EXPANSION_MODE::Explosive;
    float emissionRate = 0.2f;
    engine::Handle<engine::Object> itemDisplayer;
    engine::Handle<engine::Object> popPosition;
    engine::Handle<engine::Object> itemPrefab;
    std::vector<engine::Handle<Item>> _itemList;
    engine::Handle<engine::SoundPlayer> _audioSource;

    void onWake() override;

    void CollectItem(int count);
    void CollectItemAtPosition(engine::Vec3 position, int count);
    void PlayCollectingSound();
    engine::Routine PopItems(int count);

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<ItemCollectingController>& ops);

private:
    engine::Handle<Item> itemAt(std::size_t index);
};

} // namespace game
