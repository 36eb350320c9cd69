// The new-fighter popup over the after-battle screen in a whole game: the screen hidden while the
// popup is open and back with its sound (only when sound is on) when it closes, and the paid claim
// that unlocks, chooses and dresses the fighter shown before the victory pose closes the popup.
#include <gtest/gtest.h>

#include <string>

#include "fight/FightBridgeScript.hpp"
#include "menus/DefaultVersusModeAfterBattleScreen.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "roster/GloveTable.hpp"
#include "roster/PlayerPopUpListener.hpp"
#include "state/GameConstants.hpp"
#include "support/TestGame.hpp"

namespace {

using AfterBattle = game::DefaultVersusModeAfterBattleScreen;
using fightkit::FightFramework;
using game::GameConstants;
using game::PlayerPopUpListener;

class PopUp {
public:
    PopUp() { game.startToMenu(); }

    engine::Engine& eng() { return game.engine(); }
    engine::KeyValueStore& store() { return eng().store(); }

    // A lost versus fight's after-battle screen: it raises no popup of its own.
    engine::Handle<AfterBattle> showAfterBattle() {
        FightFramework::matchMode = fightkit::MatchMode::VersusMode;
        game::FightBridgeScript::bInstance->Category = "";
        FightFramework::ShowFightScreen(AfterBattle::kTemplatePath);
        eng().step();
        return AfterBattle::share;
    }
    engine::Handle<PlayerPopUpListener> open() {
        eng().spawn(PlayerPopUpListener::kTemplatePath);
        eng().step();
        return PlayerPopUpListener::Share;
    }

    testing_support::TestGame game;
};

bool sliderRuns(const AfterBattle& screen) {
    const auto animator = screen.RewardMultiplierSlider->get<engine::Animator>();
    return animator && animator->enabled();
}

TEST(PlayerPopUp, TheAfterBattleScreenHidesBehindThePopupAndComesBackWithItsSoundOnlyWhenSoundIsOn) {
    for (const int sound : {1, 0}) {
        SCOPED_TRACE("soundEnabled " + std::to_string(sound));
        PopUp w;
        w.store().setInt("soundEnabled", sound);
        const auto screen = w.showAfterBattle();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->audioSource);
        screen->audioSource->play();
        const auto popup = w.open();
        ASSERT_TRUE(popup);
        EXPECT_FALSE(screen->object().activeSelf());
        EXPECT_FALSE(screen->audioSource->isPlaying());

        popup->noThanks();
        w.eng().step();
        EXPECT_FALSE(PlayerPopUpListener::Share);
        EXPECT_TRUE(screen->object().activeSelf());
        EXPECT_TRUE(sliderRuns(*screen));
        EXPECT_EQ(screen->audioSource->isPlaying(), sound == 1);
        EXPECT_EQ(screen->audioSource->loop, sound == 1);
    }
}

// The glove's mesh on the fighter's model template, which the fights copy.
bool wears(int fighter, int glove) {
    const auto& definition = FightFramework::fightConfig.characters.at(static_cast<std::size_t>(fighter));
    const auto arms = game::GloveTable::findArms(definition->characterPrefab);
    const auto mesh = static_cast<std::size_t>(game::GloveTable::look(glove)->foreArmChild);
    return arms.right->child(mesh)->activeSelf() && arms.left->child(mesh)->activeSelf();
}

TEST(PlayerPopUp, ThePaidClaimUnlocksChoosesAndDressesTheFighterShownThenClosesAfterTheVictoryPose) {
    PopUp w;
    w.store().setInt("PlayerCounter", 5);
    w.store().setInt("Glove", 14);
    const auto popup = w.open();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->player1);
    EXPECT_EQ(popup->player1->name(), "6(Clone)");
    EXPECT_EQ(popup->player1->parent(), popup->basePlayer);
    EXPECT_EQ(popup->anim1->currentStateName(), "PopUp1");

    // The counter moves on before the ad pays: the claim is for the fighter the popup showed.
    w.store().setInt("PlayerCounter", 6);
    game::PluginCallBacksManager::PlayerUnlock(popup->shownFighter());
    EXPECT_EQ(w.store().getInt("Player5", 0), 1);
    EXPECT_EQ(w.store().getInt("CurrentPlayer", 0), 5);
    EXPECT_EQ(w.store().getInt("Player6", 0), 0);
    EXPECT_EQ(w.store().pendingWrites(), 0u);
    EXPECT_TRUE(wears(5, 14));
    EXPECT_FLOAT_EQ(GameConstants::getPowerDamage(), 1.3f);
    EXPECT_FALSE(popup->claimBtn->interactable);
    EXPECT_EQ(popup->player1->parent(), popup->basePlayer2);
    EXPECT_EQ(popup->anim1->currentStateName(), "Victori");

    w.eng().advance(4.9);
    EXPECT_TRUE(PlayerPopUpListener::Share);
    w.eng().advance(0.2);
    EXPECT_FALSE(PlayerPopUpListener::Share);
}

TEST(PlayerPopUp, AFighterOwnedAlreadyIsChosenWithoutAnAd) {
    PopUp w;
    w.store().setInt("PlayerCounter", 1);
    w.store().setInt("Player1", 1);
    const auto popup = w.open();
    ASSERT_TRUE(popup);
    popup->claimPlayerViaAd();
    EXPECT_FALSE(game::PluginCallBacksManager::isWaitingForAd());
    EXPECT_EQ(w.store().getInt("CurrentPlayer", 0), 1);
    EXPECT_EQ(popup->anim1->currentStateName(), "Victori");
}

} // namespace
