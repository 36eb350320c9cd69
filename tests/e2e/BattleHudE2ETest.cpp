// A whole map fight through the battle HUD, computer against computer: the round banners and the
// fight alert in order, life bars that follow the hits, the result on the bridge and the
// after-battle route; and the same fight from the script kept in the repository.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fight/DefaultBattleGUI.hpp"
#include "fight/FightBridgeScript.hpp"
#include "fight/GameRouteHooks.hpp"
#include "fight/RoundAlertDialoge.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "state/GameConstants.hpp"
#include "support/BridgeFight.hpp"
#include "support/RunDojo.hpp"
#include "support/TestGame.hpp"

namespace {

using fightkit::FightFramework;
using game::DefaultBattleGUI;

// The game's own routes, noting each time the after-battle route is asked for.
class NotedRoutes : public game::GameRouteHooks {
public:
    void afterBattleRoute(float fadeTime) override {
        ++afterBattle;
        // The marker as the match end wrote it; the route settles it from the fight's own result.
        if (const auto b = game::FightBridgeScript::bInstance) category = b->Category;
        GameRouteHooks::afterBattleRoute(fadeTime);
    }
    int afterBattle = 0;
    std::string category;
};

TEST(BattleHudE2E, AWholeMapFightComputerAgainstComputer) {
    testing_support::TestGame game;
    ASSERT_NO_FATAL_FAILURE(testing_support::startBridgeFight(game, {"set int CurrentPlayer 3"}));
    auto routes = std::make_shared<NotedRoutes>();
    FightFramework::routeHooks = routes;
    ASSERT_EQ(game.run("ai 1 on"), "ai 1 on");

    std::vector<std::string> intro;  // banners and centre alerts as they appear
    std::string lastBanner, lastAlert;
    bool barFell = false;
    int settledChecks = 0;
    struct Watched {
        float life = -1.f;
        double since = 0.0;
    };
    Watched watched[2];
    auto& engine = game.engine();
    // The fight's own pair, as the after-battle screen puts the menu's fighters back afterwards.
    std::string player1Name, player2Name;
    const game::RoundAlertDialoge* pressedDialog = nullptr;
    int roundDialogs = 0;
    for (double t = 0; t < 900.0 && routes->afterBattle == 0; t += engine.frameLength()) {
        if (const auto& config = FightFramework::fightConfig; FightFramework::currentFight()) {
            player1Name = config.player1Character->characterName;
            player2Name = config.player2Character->characterName;
        }
        engine.step();
        // A first fighter down: the round dialog's fight button brings in the partner.
        if (const auto dialog = game::RoundAlertDialoge::Share;
            dialog && dialog->fightBtn && dialog->fightBtn->activeInHierarchy() && pressedDialog != dialog.get()) {
            pressedDialog = dialog.get();
            ++roundDialogs;
            EXPECT_EQ(game.run("click RoundDialog(Clone)/FightBtn"), "ok");
        }
        auto hud = DefaultBattleGUI::Share;
        const fightkit::FightSimulation* fight = FightFramework::currentFight();
        if (!hud || !fight || !hud->isRunning) continue;
        const std::string banner = hud->roundText->activeSelf() ? "banner " + hud->roundText->get<engine::Text>()->text
                                   : hud->fightText->activeSelf() ? "banner FIGHT"
                                                                  : "";
        if (banner != lastBanner && !banner.empty()) intro.push_back(banner);
        lastBanner = banner;
        const std::string alert = hud->mainAlert.text->text;
        if (alert != lastAlert && !alert.empty()) intro.push_back(alert);
        lastAlert = alert;

        // Once a life has stood still for a second, its bar shows it.
        for (int side : {1, 2}) {
            auto& watch = watched[side - 1];
            const auto& info = side == 1 ? hud->player1 : hud->player2;
            const auto& bar = (side == 1 ? hud->player1GUI : hud->player2GUI).lifeBar;
            const float life = fight->fighter(side).life;
            if (life != watch.life) {
                watch.life = life;
                watch.since = t;
            } else if (t - watch.since > 1.0 && t - watch.since < 1.0 + engine.frameLength()) {
                EXPECT_NEAR(bar->fillAmount(), life / info.totalLife, 1e-4f) << "player " << side << " at " << t;
                ++settledChecks;
            }
            barFell = barFell || bar->fillAmount() < 1.f;
        }
    }

    ASSERT_EQ(routes->afterBattle, 1) << "the match ended on the after-battle route";
    EXPECT_GE(roundDialogs, 1) << "a side lost its first fighter before the match was over";
    EXPECT_TRUE(barFell);
    EXPECT_GT(settledChecks, 0);
    ASSERT_GE(intro.size(), 4u);
    // Round begin: the banner and the round alert; 1.5 s later the fight banner; the fight alert
    // when the fight starts.
    const std::vector<std::string> first(intro.begin(), intro.begin() + 4);
    EXPECT_EQ(first, (std::vector<std::string>{"banner ROUND 1", "Round 1", "banner FIGHT", "FIGHT!"}));
    const auto second = std::find(intro.begin(), intro.end(), "banner ROUND 2");
    EXPECT_NE(second, intro.end()) << "the second round opens with its own banner";

    const auto b = game::FightBridgeScript::bInstance;
    ASSERT_TRUE(b);
    const bool playerWon = routes->category == "me";
    EXPECT_TRUE(playerWon || routes->category == "ai") << routes->category;
    EXPECT_EQ(b->winnerName, playerWon ? player1Name : player2Name);
    EXPECT_EQ(b->looserName, playerWon ? player2Name : player1Name);
    EXPECT_NE((b->winnerName + b->looserName).find(player2Name), std::string::npos);
}

TEST(BattleHudE2E, TheRepositoryScriptPlaysAMapFightToItsEnd) {
    const std::filesystem::path script = std::filesystem::path(DOJO_SOURCE_DIR) / "assets/scripts/map-fight.txt";
    std::ifstream in(script);
    ASSERT_TRUE(in) << script;
    std::stringstream text;
    text << in.rdbuf();
    testing_support::TempDir data;
    const auto run = testing_support::runDojoScript(text.str(), data.str());
    EXPECT_EQ(run.exitCode, 0);
    std::string all;
    for (const auto& line : run.lines) all += line + "\n";
    EXPECT_EQ(all.find("error"), std::string::npos) << all;
    const auto at = [&](const std::string& line) { return std::find(run.lines.begin(), run.lines.end(), line); };
    ASSERT_NE(at("ROUND 1"), run.lines.end()) << all;
    ASSERT_NE(at("FIGHT!"), run.lines.end()) << all;
    EXPECT_LT(at("ROUND 1"), at("FIGHT!"));
    EXPECT_EQ(run.lines.back(), "no fight") << "the match ended and the route took the fight away\n" << all;
}

} // namespace
