// The battle pad's buttons: each presses a button on which every fighter has a move of the kind
// its label names, the tutorial finds its taught moves where it looks for them, the missions'
// stand-in buttons press theirs, and the keyboard reaches every one of them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HudTestWorld.hpp"
#include "fight/TutorialMoveGroups.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/TouchButton.hpp"
#include "platform/engine/TouchPad.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightMoveTable.hpp"
#include "platform/window/KeyboardPad.hpp"
#include "support/TestGame.hpp"

namespace {

using fightkit::FightButton;
using fightkit::MoveDefinition;
using fightkit::MoveInput;

class HudPad : public ::testing::Test {
protected:
    // The button group of the pad, whose children the HUD, the tutorial and the missions switch.
    engine::Handle<engine::Object> group() {
        auto hud = game.engine().loadTemplate("SubMenus/BattleGUI");
        return hud ? hud->findDescendant("Buttons") : nullptr;
    }
    static FightButton buttonOf(const engine::Object& padButton) {
        const auto touch = padButton.get<engine::TouchButton>();
        const std::string prefix = "P1Button";
        if (!touch || touch->buttonName.rfind(prefix, 0) != 0) return FightButton::None;
        return static_cast<FightButton>(std::stoi(touch->buttonName.substr(prefix.size())));
    }
    // The move a standing fighter casts with that button and no direction held, or null.
    static const MoveDefinition* standingMove(const fightkit::FighterDefinition& fighter, FightButton button) {
        const fightkit::FightMoveTable table(fighter);
        const int i = table.find(button, MoveInput::Stance::Standing, MoveInput::Direction::None);
        return i >= 0 ? &table.at(i) : nullptr;
    }
    static const auto& fighters() { return fightkit::FightFramework::fightConfig.characters; }

    testing_support::TestGame game;
};

bool attack(const MoveDefinition& m) { return m.damage > 0.f && m.gaugeCost <= 0.f && !m.guard && !m.special; }
bool special(const MoveDefinition& m) { return m.special && !m.isCutscene && m.gaugeCost > 0.f; }
bool cutscene(const MoveDefinition& m) { return m.isCutscene; }
bool powerCombo(const MoveDefinition& m) { return m.isCutscene && m.moveName == "Combo1_Power"; }
bool guard(const MoveDefinition& m) { return m.guard; }

TEST_F(HudPad, EveryButtonCastsAMoveOfTheKindItsLabelNames) {
    struct Kind {
        const char* label;
        bool (*fits)(const MoveDefinition&);
    };
    const Kind kinds[] = {
        {"Punch", attack},      {"Kick", attack},         {"HeavyPunch", attack},   {"HeavyKick", attack},
        {"Block", guard},       {"Special", special},     {"Special2", special},    {"PowerCombo", powerCombo},
        {"Combo3", cutscene},   {"MissionPunch", attack}, {"MissionKick", attack},
        {"MissionBlock", guard},   {"MissionSpecial", special},
    };
    const auto buttons = group();
    ASSERT_TRUE(buttons);
    ASSERT_FALSE(fighters().empty());
    for (std::size_t i = 0; i < buttons->childCount(); ++i) {
        const auto button = buttons->child(i);
        if (button->name() == "ComboButton") continue;  // the combo slot: below
        const Kind* kind = nullptr;
        for (const Kind& k : kinds)
            if (button->name() == k.label) kind = &k;
        ASSERT_TRUE(kind) << "no kind of move is known for the pad's " << button->name();
        for (const auto& fighter : fighters()) {
            const MoveDefinition* move = standingMove(*fighter, buttonOf(*button));
            ASSERT_TRUE(move) << fighter->characterName << " has no move on " << button->name();
            EXPECT_TRUE(kind->fits(*move)) << fighter->characterName << "'s " << button->name() << " casts "
                                           << move->moveName;
        }
    }
    // The heavy buttons hit harder than the light ones, and the two specials are two moves.
    auto moveOn = [&](const fightkit::FighterDefinition& f, const char* label) {
        return standingMove(f, buttonOf(*buttons->findChild(label)));
    };
    for (const auto& fighter : fighters()) {
        EXPECT_GT(moveOn(*fighter, "HeavyPunch")->damage, moveOn(*fighter, "Punch")->damage) << fighter->characterName;
        EXPECT_GT(moveOn(*fighter, "HeavyKick")->damage, moveOn(*fighter, "Kick")->damage) << fighter->characterName;
        EXPECT_NE(moveOn(*fighter, "Special"), moveOn(*fighter, "Special2")) << fighter->characterName;
    }
}

// Child 8 holds the combo buttons, one per combo card: each casts a combo scene and never the power
// combo, and card 1 is the tutorial's "Combo2..._M".
TEST_F(HudPad, TheComboSlotHoldsOneComboButtonPerCard) {
    const auto buttons = group();
    ASSERT_TRUE(buttons);
    const auto slot = buttons->child(8);
    ASSERT_EQ(slot->name(), "ComboButton");
    EXPECT_EQ(slot->tag(), "ComboButton");
    EXPECT_FALSE(slot->get<engine::TouchButton>()) << "the slot itself casts nothing";
    ASSERT_EQ(slot->childCount(), 9u);
    for (const auto& fighter : fighters()) {
        for (std::size_t card = 0; card < slot->childCount(); ++card) {
            const MoveDefinition* move = standingMove(*fighter, buttonOf(*slot->child(card)));
            if (!move) continue;
            EXPECT_TRUE(cutscene(*move) && !powerCombo(*move)) << fighter->characterName << " card " << card << " casts "
                                                               << move->moveName;
        }
        const MoveDefinition* tutorial = standingMove(*fighter, buttonOf(*slot->child(1)));
        ASSERT_TRUE(tutorial) << fighter->characterName << " has no combo for card 1";
        EXPECT_TRUE(tutorial->moveName.starts_with("Combo2") && tutorial->moveName.ends_with("_M")) << tutorial->moveName;
    }
}

// The tutorial shows the group's children 0, 2 and 1 in turn and waits for a move of its first,
// second and third group; child 3 is the power combo.
TEST_F(HudPad, TheTutorialsButtonsCastTheMovesItWaitsFor) {
    struct Taught {
        std::size_t child;
        std::string begins, ends;
    };
    const Taught taught[] = {
        {0, "7 PunchStanding", "M"}, {2, "4 PunchStandingLight", "M2"}, {1, "1 PunchStanding", "m"}, {3, "Combo1_Power", ""}};
    const auto buttons = group();
    ASSERT_TRUE(buttons);
    for (const Taught& t : taught) {
        for (const auto& fighter : fighters()) {
            const MoveDefinition* move = standingMove(*fighter, buttonOf(*buttons->child(t.child)));
            ASSERT_TRUE(move) << "child " << t.child;
            const std::string& name = move->moveName;
            EXPECT_TRUE(name.rfind(t.begins, 0) == 0 && name.size() >= t.ends.size() &&
                        name.compare(name.size() - t.ends.size(), t.ends.size(), t.ends) == 0)
                << "child " << t.child << " of " << fighter->characterName << " casts " << name;
        }
    }
}

// The tutorial's fighter (the first) casts a move of the awaited group from each taught button in
// every stance it can be in, stepping in too, and its guard raises the cast the block step awaits.
TEST_F(HudPad, TheTutorialFightersButtonsCastTheAwaitedGroupInEveryStance) {
    struct Taught {
        std::size_t child;
        bool (*group)(const std::string&);
        const char* groupName;
    };
    const Taught taught[] = {{0, &game::TutorialMoveGroups::A, "A"},
                             {2, &game::TutorialMoveGroups::B, "B"},
                             {1, &game::TutorialMoveGroups::C, "C"},
                             {7, &game::TutorialMoveGroups::E, "the guard"}};
    const auto buttons = group();
    ASSERT_TRUE(buttons);
    ASSERT_FALSE(fighters().empty());
    const fightkit::FightMoveTable table(*fighters().front());
    EXPECT_EQ(buttons->child(7)->tag(), "BlockButton");
    for (const Taught& t : taught) {
        const FightButton button = buttonOf(*buttons->child(t.child));
        struct Cast {
            MoveInput::Stance stance;
            MoveInput::Direction direction;
            const char* name;
        };
        std::vector<Cast> inputs{{MoveInput::Stance::Standing, MoveInput::Direction::None, "standing"}};
        if (t.group != &game::TutorialMoveGroups::E)
            inputs.insert(inputs.end(), {{MoveInput::Stance::Standing, MoveInput::Direction::Forward, "stepping in"},
                                         {MoveInput::Stance::Crouching, MoveInput::Direction::None, "crouching"},
                                         {MoveInput::Stance::Jumping, MoveInput::Direction::None, "jumping"}});
        for (const Cast& in : inputs) {
            const int i = table.find(button, in.stance, in.direction);
            ASSERT_GE(i, 0) << "child " << t.child << " " << in.name;
            EXPECT_TRUE(t.group(table.at(i).moveName))
                << "child " << t.child << " " << in.name << " casts " << table.at(i).moveName << ", not of " << t.groupName;
        }
    }
}

// The knockout missions put stand-in buttons over the ones they hide; each one shown presses its
// button, although a hidden button of the same name comes first in the pad.
TEST(HudMissionPad, EveryShownMissionButtonPressesItsButton) {
    for (const int mission : {6, 7, 8}) {
        hud_test::HudWorld world;
        fightkit::FightFramework::matchMode = fightkit::MatchMode::KnockoutMode;
        game::GameConstants::KOMissionNo = mission;
        ASSERT_TRUE(world.open());
        const auto buttons = world.engine().findWithTag("6Button");
        ASSERT_TRUE(buttons);
        const auto pad = engine::TouchPad::find();
        ASSERT_TRUE(pad);
        auto& input = world.engine().system<engine::Input>();
        int shown = 0;
        for (std::size_t child = 10; child <= 13; ++child) {
            const auto button = buttons->child(child);
            if (!button->activeInHierarchy()) continue;
            ++shown;
            const std::string name = button->get<engine::TouchButton>()->buttonName;
            input.holdButton(name);
            world.engine().step();
            EXPECT_TRUE(pad->buttonDown(name)) << "mission " << mission << ": " << button->name() << " (" << name << ")";
            input.releaseButton(name);
            world.engine().step();
        }
        EXPECT_GE(shown, 2) << "mission " << mission;
    }
}

TEST_F(HudPad, TheKeyboardHoldsEveryButtonOfThePad) {
    std::set<std::string> held;
    for (SDL_Keycode key = 0; key < 128; ++key)
        if (const char* button = view::KeyboardPad::buttonFor(key)) held.insert(button);
    const auto buttons = group();
    ASSERT_TRUE(buttons);
    std::vector<engine::Handle<engine::Object>> pressable;
    for (std::size_t i = 0; i < buttons->childCount(); ++i) pressable.push_back(buttons->child(i));
    const auto slot = buttons->findChild("ComboButton");
    ASSERT_TRUE(slot);
    for (std::size_t i = 0; i < slot->childCount(); ++i) pressable.push_back(slot->child(i));
    for (const auto& button : pressable) {
        if (button == slot) continue;
        const auto touch = button->get<engine::TouchButton>();
        ASSERT_TRUE(touch) << button->name();
        EXPECT_TRUE(held.count(touch->buttonName)) << "no key holds " << touch->buttonName;
    }
}

} // namespace
