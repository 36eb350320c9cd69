// The settings screen: opening it changes nothing, the sound switch silences the menus and the
// fights alike, the vibration switch is stored at once, and the links and the way back.
#include <gtest/gtest.h>

#include <string>

#include "menus/MenusTestWorld.hpp"
#include "menus/SettingMenuController.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/engine/Sounds.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/BackgroundMusicController.hpp"

namespace {

using game::SettingMenuController;

class SettingMenuTest : public ::testing::Test {
protected:
    // Runs no frame, so what a test reads straight after it was set up by the spawn itself.
    engine::Handle<SettingMenuController> open() {
        auto root = world.eng().spawn(SettingMenuController::kTemplatePath);
        EXPECT_TRUE(root);
        return root ? root->get<SettingMenuController>() : engine::Handle<SettingMenuController>();
    }
    engine::KeyValueStore& store() { return world.eng().store(); }
    // Also false when there is no music controller, so a test that expects silence first asserts
    // that music was playing.
    bool musicPlaying() {
        const auto music = game::BackgroundMusicController::instance();
        return music && music->musicSource()->isPlaying();
    }

    // Its constructor flushes the store, so pendingWrites counts only what happens within the
    // test.
    menus_test::MenusWorld world;
};

TEST_F(SettingMenuTest, OpeningWritesNothingPlaysNothingAndShowsVibrationOff) {
    auto& sounds = engine::Sounds::current();
    // Drops the sounds played on the way to the menu, leaving only those the opening would cause.
    sounds.clearPlays();
    auto menu = open();
    ASSERT_EQ(world.run("frames 2"), "ok");
    EXPECT_EQ(store().pendingWrites(), 0u);
    EXPECT_FALSE(store().has("vibrationEnabled"));
    EXPECT_TRUE(sounds.plays().empty());
    // Both toggles work in reverse: on means switched off. Vibration with nothing stored is
    // therefore on with the off picture, and the music toggle is off while sound plays.
    EXPECT_TRUE(menu->vibrationToggle->isOn());
    EXPECT_TRUE(menu->vibrationOffImg->activeSelf());
    EXPECT_FALSE(menu->vibrationImg->activeSelf());
    EXPECT_FALSE(menu->musicToggle->isOn());
    EXPECT_TRUE(menu->soundImg->activeSelf());
    EXPECT_FALSE(menu->soundOffImg->activeSelf());
    EXPECT_FALSE(menu->MusicText->activeSelf());
}

TEST_F(SettingMenuTest, TheSoundSwitchSilencesTheMenusAndTheFights) {
    auto menu = open();
    ASSERT_TRUE(musicPlaying());
    menu->musicToggle->click();
    EXPECT_FALSE(fightkit::FightFramework::musicEnabled());
    EXPECT_FALSE(fightkit::FightFramework::soundEnabled());
    // The default of -1 tells a stored 0 from a missing key, and no pending writes means the value
    // was already flushed.
    EXPECT_EQ(store().getInt("soundEnabled", -1), 0);
    EXPECT_EQ(store().pendingWrites(), 0u);
    EXPECT_FALSE(musicPlaying());
    EXPECT_TRUE(menu->soundOffImg->activeSelf());
    EXPECT_FALSE(menu->soundImg->activeSelf());

    menu->musicToggle->click();
    EXPECT_TRUE(fightkit::FightFramework::musicEnabled());
    EXPECT_TRUE(fightkit::FightFramework::soundEnabled());
    EXPECT_EQ(store().getInt("soundEnabled", -1), 1);
    EXPECT_TRUE(musicPlaying());
    EXPECT_TRUE(menu->soundImg->activeSelf());
}

TEST_F(SettingMenuTest, TheVibrationSwitchIsStoredAtOnceAndShownNextTime) {
    auto menu = open();
    engine::LogCapture log;
    menu->vibrationToggle->click();
    EXPECT_EQ(store().getInt("vibrationEnabled", -1), 1);
    EXPECT_EQ(store().pendingWrites(), 0u);
    EXPECT_TRUE(menu->vibrationImg->activeSelf());
    EXPECT_FALSE(menu->vibrationOffImg->activeSelf());
    EXPECT_TRUE(log.contains("Vibarion On"));

    // The second screen shares nothing with the first but the store, so its state must come from
    // the value written by the click.
    menu->object().destroy();
    auto again = open();
    EXPECT_FALSE(again->vibrationToggle->isOn());
    EXPECT_TRUE(again->vibrationImg->activeSelf());
    again->vibrationToggle->click();
    EXPECT_EQ(store().getInt("vibrationEnabled", -1), 0);
    EXPECT_TRUE(log.contains("Vibarion Off"));
}

// The framework's switches last as long as the process; the stored one is what the player chose.
TEST_F(SettingMenuTest, AGameMutedBeforeARestartOpensShowingSoundOff) {
    // Deliberately not flushed: the count must still be 1 after the opening, which shows that the
    // screen neither writes nor flushes.
    store().setInt("soundEnabled", 0);
    auto menu = open();
    EXPECT_TRUE(menu->musicToggle->isOn());
    EXPECT_TRUE(menu->soundOffImg->activeSelf());
    EXPECT_EQ(store().pendingWrites(), 1u) << "only the test's own write";
}

TEST_F(SettingMenuTest, TheCreditShowsForThreeSeconds) {
    auto menu = open();
    ASSERT_EQ(world.run("call SettingMenu(Clone) MusicCreditClicked"), "ok");
    EXPECT_TRUE(menu->MusicText->activeSelf());
    // 2.9 and then 3.1 seconds in all bracket the three seconds.
    ASSERT_EQ(world.run("advance 2.9"), "ok");
    EXPECT_TRUE(menu->MusicText->activeSelf());
    ASSERT_EQ(world.run("advance 0.2"), "ok");
    EXPECT_FALSE(menu->MusicText->activeSelf());
}

TEST_F(SettingMenuTest, EachLinkOpensItsConfiguredAddress) {
    open();
    // Each operation is paired with the key of its setting, not with an address, so the configured
    // value can change without touching the test.
    const std::pair<const char*, const char*> links[] = {
        {"PrivacyPolicy", SettingMenuController::kPrivacyPolicyLink},
        {"RateUsButtonClicked", SettingMenuController::kRateUsLink},
        {"MoreGamesLink", SettingMenuController::kMoreGamesLink},
        {"VideoChannelLink", SettingMenuController::kVideoChannelLink},
        {"SocialPageLink", SettingMenuController::kSocialPageLink},
    };
    auto& device = engine::Device::current();
    for (const auto& [operation, setting] : links) {
        SCOPED_TRACE(operation);
        const std::string address = world.eng().settings().text(setting);
        // An empty setting would make the comparison below meaningless, so it stops the test here.
        ASSERT_FALSE(address.empty());
        ASSERT_EQ(world.run(std::string("call SettingMenu(Clone) ") + operation), "ok");
        ASSERT_FALSE(device.openedUrls().empty());
        // The list grows over the loop, so only the last entry belongs to this operation.
        EXPECT_EQ(device.openedUrls().back(), address);
    }
}

TEST_F(SettingMenuTest, BackOpensTheMainMenuAndKeepsTheSettingsWithoutOne) {
    open();
    // Runs only where no main menu is registered: going back must then log the missing path and
    // leave the settings open. An empty template is registered afterwards, so the second half can
    // expect the normal way back in either case.
    if (!world.eng().hasTemplate("Menus/MainMenu")) {
        engine::LogCapture log;
        ASSERT_EQ(world.run("call SettingMenu(Clone) GoBack"), "ok");
        ASSERT_EQ(world.run("frames 1"), "ok");
        EXPECT_EQ(world.run("exists SettingMenu(Clone)"), "true");
        EXPECT_TRUE(log.contains("Menus/MainMenu"));
        world.eng().registerTemplate("Menus/MainMenu", [](engine::Object&) {});
    }
    ASSERT_EQ(world.run("call SettingMenu(Clone) GoBack"), "ok");
    ASSERT_EQ(world.run("frames 1"), "ok");
    EXPECT_EQ(world.run("exists SettingMenu(Clone)"), "false");
    EXPECT_EQ(world.run("exists MainMenu(Clone)"), "true");
}

} // namespace
