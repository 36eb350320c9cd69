// The collect effect in a game at its menu scene (the header's coin icon is the target): bursts,
// the pool, and when the collect sound is heard.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "state/ItemCollectingController.hpp"
#include "support/TestGame.hpp"

namespace {

using game::ItemCollectingController;

class CollectWorld {
public:
    // `firstPlay` and `sound` as stored before the controller wakes.
    explicit CollectWorld(int firstPlay = 4, int sound = 1) {
        // The menu has to be up first, as the header in it holds the coin icon the items fly to.
        game.startToMenu();
        game.engine().store().setInt("FirstPlay", firstPlay);
        game.engine().store().setInt("soundEnabled", sound);
        auto host = game.engine().createObject("Collecting");
        // Kept inactive while it is put together, so the controller wakes only at the final
        // setActive, with the stored switches, sound, template and start position all in place.
        host->setActive(false);
        host->add<engine::SoundPlayer>()->clip = engine::SoundClip{"coin_collect", 0.4f};
        controller = host->add<ItemCollectingController>();
        controller->itemPrefab = game.engine().loadTemplate(ItemCollectingController::kItemTemplatePath);
        controller->popPosition = host->addChild("ClaimButton");
        controller->_playSoundMode = engine::ItemCollectingAnimation::PLAY_SOUND_MODE::Start_Beginning;
        host->setActive(true);
    }
    // Counts the places in the list, including those whose item is already gone.
    std::size_t made() const { return controller->_itemList.size(); }
    void advance(double s) { game.engine().advance(s); }

    testing_support::TestGame game;
    engine::Handle<ItemCollectingController> controller;
};

TEST(ItemCollecting, EightItemsLeaveOverOnePointFourSecondsTowardsTheHeaderCoin) {
    CollectWorld w;
    ASSERT_TRUE(w.controller->itemDisplayer) << "the header's coin icon";
    w.controller->CollectItem(8);
    w.game.engine().step();
    EXPECT_EQ(w.made(), 1u);
    // Eight items spread over 1.4 s are 0.2 s apart. After 1.3 s those due at 0 to 1.2 s exist,
    // which makes seven; the eighth comes at 1.4 s.
    w.advance(1.3);
    EXPECT_EQ(w.made(), 7u);
    w.advance(0.15);
    EXPECT_EQ(w.made(), 8u);
    // Every item goes within 2.2 s of its making, landed or not.
    w.advance(2.3);
    // The list keeps its eight places; only the handles in them have gone empty.
    for (const auto& item : w.controller->_itemList) EXPECT_FALSE(item);
}

TEST(ItemCollecting, ABurstWhileOneFliesMakesNewItemsAndALandedItemsPlaceGetsANewOne) {
    CollectWorld w;
    // No delay between items, so a whole burst is made at once and the counts don't depend on
    // timing.
    w.controller->emissionRate = 0.f;
    w.controller->CollectItem(3);
    w.advance(0.1);
    EXPECT_EQ(w.made(), 3u);
    w.controller->CollectItem(3);
    w.advance(0.1);
    EXPECT_EQ(w.made(), 6u) << "the first three were still flying";
    // Longer than the 2.2 s an item can last, so all six are gone. The next one still adds a
    // seventh place instead of filling an old one.
    w.advance(2.5);
    w.controller->CollectItem(1);
    w.advance(0.1);
    EXPECT_EQ(w.made(), 7u);
}

TEST(ItemCollecting, TheCollectSoundFollowsTheSwitchAndTheFirstTutorialKeepsItsVolume) {
    struct Case {
        int firstPlay, sound;
        float volume;
        bool heard;
    };
    // The last case separates volume from playing: with FirstPlay at 1 the volume stays 1 although
    // sound is off, and yet nothing is heard. A new world is built for each case because the
    // values must be stored before the controller wakes.
    for (const Case c : {Case{4, 1, 1.f, true}, Case{4, 0, 0.f, false}, Case{1, 0, 1.f, false}}) {
        CollectWorld w(c.firstPlay, c.sound);
        EXPECT_FLOAT_EQ(w.controller->_audioSource->volume, c.volume) << c.firstPlay << " " << c.sound;
        w.controller->CollectItem(1);
        w.game.engine().step();
        EXPECT_EQ(w.controller->_audioSource->isPlaying(), c.heard) << c.firstPlay << " " << c.sound;
    }
}

} // namespace
