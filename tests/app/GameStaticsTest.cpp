// A game process starts with every static of the game as a new process has it, and leaves them so
// when it ends: neither a test nor a restarted game sees the statics of the run before it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fight/DefaultBattleGUI.hpp"
#include "fight/FightBridgeScript.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "monetisation/AdConstants.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AnalyticsManager.hpp"
#include "monetisation/AppOpenAdManager.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "monetisation/TavoAnalysisManager.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"
#include "support/TestGame.hpp"

namespace {

using G = game::GameConstants;
using game::AdController;
using game::FightBridgeScript;

struct StaticCase {
    const char* what;
    std::function<void()> change;  // as a run would leave it
    std::function<bool()> fresh;
};

// A few statics of each subsystem, of every kind the resets handle.
const std::vector<StaticCase> kStatics{
    {"a run flag", [] { G::isfirstTime = false; }, [] { return G::isfirstTime; }},
    {"the round counter", [] { G::RoundCounter = 3; }, [] { return G::RoundCounter == -1; }},
    {"a reset position", [] { G::enemy2ResetPos = {1.f, 2.f, 3.f}; },
     [] { return G::enemy2ResetPos.x == 0.f && G::enemy2ResetPos.y == 0.f && G::enemy2ResetPos.z == 0.f; }},
    {"the claimed cards", [] { G::claimedCards = {4, 5}; }, [] { return G::claimedCards.empty(); }},
    {"the level map's episode", [] { game::MapProgressManager::Episode = 6; },
     [] { return game::MapProgressManager::Episode == 1; }},
    {"the bridge's menu state", [] { FightBridgeScript::state = FightBridgeScript::MenuState::FIGHT_MENU; },
     [] { return FightBridgeScript::state == FightBridgeScript::MenuState::MAIN_MENU; }},
    {"an ad flag", [] { game::AdConstants::sawRewarded = true; }, [] { return !game::AdConstants::sawRewarded; }},
    {"the pending reward", [] { game::PluginCallBacksManager::reward = [] {}; },
     [] { return !game::PluginCallBacksManager::reward; }},
    {"the first-flow memory", [] { game::AnalyticsManager::sentFirstFlowKeys.insert("MenuEvent_x_y"); },
     [] { return game::AnalyticsManager::sentFirstFlowKeys.empty(); }},
    {"the app-open manager", [] { game::AppOpenAdManager::Instance().showShowOpenAdOnOpen = false; },
     [] { return game::AppOpenAdManager::Instance().showShowOpenAdOnOpen; }},
};

// The published instances a menu scene leaves behind, with the statics still holding them.
struct Published {
    engine::Handle<game::HeaderMenuListener> header = game::HeaderMenuListener::Share;
    engine::Handle<game::BackgroundMusicController> music = game::BackgroundMusicController::mInstance;
    engine::Handle<AdController> controller = AdController::instance;
    engine::Handle<game::TavoAnalysisManager> analytics = game::TavoAnalysisManager::Instance;
    engine::Handle<FightBridgeScript> bridge = FightBridgeScript::bInstance;

    void publishAgain() const {
        game::HeaderMenuListener::Share = header;
        game::BackgroundMusicController::mInstance = music;
        AdController::instance = controller;
        game::TavoAnalysisManager::Instance = analytics;
        FightBridgeScript::bInstance = bridge;
    }
    static bool noneLeft() {
        return !game::HeaderMenuListener::Share.get() && !game::BackgroundMusicController::mInstance.get() &&
               !AdController::instance.get() && !game::TavoAnalysisManager::Instance.get() &&
               !FightBridgeScript::bInstance.get();
    }
};

void changeAll() {
    for (const auto& s : kStatics) s.change();
}

void expectAllFresh() {
    for (const auto& s : kStatics) EXPECT_TRUE(s.fresh()) << s.what;
    EXPECT_TRUE(Published::noneLeft());
}

TEST(GameStatics, AGameLeavesAndFindsEveryStaticAsANewProcessHasIt) {
    int heard = 0;
    engine::Subscription earlier;  // outlives the game, as a careless subscriber would
    Published kept;
    {
        testing_support::TestGame game;
        game.startToMenu();
        kept = Published{};
        ASSERT_TRUE(kept.header && kept.music && kept.controller && kept.analytics && kept.bridge)
            << "the menu scene publishes its managers and screens";
        changeAll();
        earlier = AdController::gaveRewardMethod.subscribe([&](AdController::RewardTicket) { ++heard; });
    }
    expectAllFresh();
    AdController::gaveRewardMethod.raise(1);
    EXPECT_EQ(heard, 0) << "the ended game's subscribers are gone";

    // Whatever a process left behind, the next game starts without it.
    changeAll();
    kept.publishAgain();
    const auto leftOver = AdController::gaveRewardMethod.subscribe([&](AdController::RewardTicket) { ++heard; });
    testing_support::TestGame next;
    expectAllFresh();
    AdController::gaveRewardMethod.raise(1);
    EXPECT_EQ(heard, 0);
}

} // namespace
