#pragma once
// A whole game process standing in the menu scene with the fight bridge awake, for the fight
// layer's tests. Screens of later issues can be stood in by empty templates so a test can see
// which one a step opened; the run state the fight layer reads and writes is put back afterwards.
#include <functional>
#include <string>

#include "fight/FightBridgeScript.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/VersusMenuListener.hpp"
#include "monetisation/TavoAnalysisManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"
#include "support/TestGame.hpp"

namespace fight_test {

// The statics of the run that these tests change, as they were before the test.
class RunStateGuard {
public:
    RunStateGuard() { save(); }
    ~RunStateGuard() { restore(); }
    RunStateGuard(const RunStateGuard&) = delete;
    RunStateGuard& operator=(const RunStateGuard&) = delete;

private:
    using G = game::GameConstants;
    void save() {
        isfirstTime_ = G::isfirstTime;
        mapWinCounter_ = G::MapWinCounter;
        episodeNumber_ = G::EpisodeNumber;
        mapLevelNo_ = G::MapLevelNo;
        lose_ = G::lose;
        whoWin_ = G::whoWin;
        checkTag_ = G::checkTag;
        koMission_ = G::KOMissionNo;
        enemy2ResetPos_ = G::enemy2ResetPos;
        episode_ = game::MapProgressManager::Episode;
        state_ = game::FightBridgeScript::state;
        rand_ = game::FightBridgeScript::rand;
    }
    void restore() {
        G::isfirstTime = isfirstTime_;
        G::MapWinCounter = mapWinCounter_;
        G::EpisodeNumber = episodeNumber_;
        G::MapLevelNo = mapLevelNo_;
        G::lose = lose_;
        G::whoWin = whoWin_;
        G::checkTag = checkTag_;
        G::KOMissionNo = koMission_;
        G::enemy2ResetPos = enemy2ResetPos_;
        G::ControlPadButtons.reset();
        game::MapProgressManager::Episode = episode_;
        game::FightBridgeScript::state = state_;
        game::FightBridgeScript::rand = rand_;
        game::VersusMenuListener::share.reset();
        game::TavoAnalysisManager::Instance.reset();
        fightkit::FightFramework::ResetFramework();
    }

    bool isfirstTime_ = true, lose_ = false, checkTag_ = false;
    int mapWinCounter_ = 1, episodeNumber_ = 1, mapLevelNo_ = 0, whoWin_ = 1, koMission_ = 0, episode_ = 1, rand_ = 1;
    engine::Vec3 enemy2ResetPos_{};
    game::FightBridgeScript::MenuState state_ = game::FightBridgeScript::MenuState::MAIN_MENU;
};

class MenuWorld {
public:
    // `beforeMenu` runs once the start-up chain began, before the menu scene (and the bridge) loads.
    explicit MenuWorld(const std::function<void(testing_support::TestGame&)>& beforeMenu = {}) {
        game::GameConstants::isfirstTime = true;
        game_.game().start();
        engine().step();
        if (beforeMenu) beforeMenu(game_);
        engine().step();
        engine().advance(3.1);
        // The bridge's template copy starts on the frame after the scene's.
        frames(2);
    }

    testing_support::TestGame& game() { return game_; }
    engine::Engine& engine() { return game_.engine(); }
    engine::KeyValueStore& store() { return engine().store(); }
    std::string run(const std::string& line) { return game_.run(line); }
    engine::Handle<game::FightBridgeScript> bridge() const { return game::FightBridgeScript::bInstance; }

    // An empty screen under that path, unless the game already has one.
    void standIn(const std::string& path, const engine::TemplateFactory& build = [](engine::Object&) {}) {
        if (!engine().hasTemplate(path)) engine().registerTemplate(path, build);
    }
    // Live trees cloned from that template path.
    int opened(const std::string& path) {
        int n = 0;
        std::function<void(const engine::Object&)> visit = [&](const engine::Object& o) {
            if (o.isAlive() && !o.isDestroyPending() && o.templatePath() == path) ++n;
            for (const auto& c : o.children()) visit(*c);
        };
        for (const auto& root : engine().roots()) visit(*root);
        return n;
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine().step();
    }

private:
    RunStateGuard guard_;
    testing_support::TestGame game_;
};

} // namespace fight_test
