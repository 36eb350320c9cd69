#pragma once
// A game process with one battle HUD opened from its template and started, outside any match, so
// its handlers can be fed fight events by hand. The game puts back the run state the HUD reads and
// writes when it ends.
#include <memory>
#include <string>

#include "fight/FightSetup.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"
#include "support/TestGame.hpp"

namespace hud_test {

class HudWorld {
public:
    // `firstPlay` is the stored onboarding stage the HUD starts under.
    explicit HudWorld(int firstPlay = 4) {
        engine().store().setInt("FirstPlay", firstPlay);
        fightkit::FightFramework::matchMode = fightkit::MatchMode::MapMode;
    }

    // Opens the HUD and runs its start.
    engine::Handle<game::DefaultBattleGUI> open() {
        auto root = engine().spawn(game::kBattleGUIScreenPath);
        hud_ = root ? root->get<game::DefaultBattleGUI>() : engine::Handle<game::DefaultBattleGUI>{};
        engine().step();
        return hud_;
    }

    // Two fresh fighters with that much life, recorded by the HUD as a match begin would.
    void beginMatch(int life = 200) {
        p1 = fighter("Left", "me", 1, life);
        p2 = fighter("Right", "ai", 2, life);
        auto& config = fightkit::FightFramework::fightConfig;
        config.player1Character = p1;
        config.player2Character = p2;
        hud_->OnGameBegin(p1, p2, nullptr);
    }

    static fightkit::FighterDefinitionPtr fighter(const std::string& name, const std::string& side, int player,
                                                  int life) {
        auto f = std::make_shared<fightkit::FighterDefinition>();
        f->characterName = name;
        f->characterDescription = side;
        f->playerNum = player;
        f->lifePoints = life;
        f->currentLifePoints = static_cast<float>(life);
        return f;
    }

    engine::Engine& engine() { return game_.engine(); }
    testing_support::TestGame& game() { return game_; }

    fightkit::FighterDefinitionPtr p1, p2;

private:
    testing_support::TestGame game_;
    engine::Handle<game::DefaultBattleGUI> hud_;
};

} // namespace hud_test
