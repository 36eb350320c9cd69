/*
 * Script commands that steer and inspect a fight: they switch AI control, report both fighters,
 * deal damage, add gauge, and read or write run state. Each handler checks the argument count
 * first, then converts the values, and only then changes anything, so a bad command line throws
 * DriverError and leaves the game as it was. hit and gauge go through the fight's own entry
 * points, while state writes straight into static variables through a table of pointers. No
 * handler keeps data between calls; what they share is the static state of FightFramework and the
 * game.
 */
#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <variant>

#include "app/Driver.hpp"
#include "app/DriverCommands.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"

namespace app {

namespace {

using game::GameConstants;

// Life is rounded up and gauge is cut down to a whole number: 0.4 life left prints as 1, so a
// fighter still holding on never reads as 0, while a gauge of 99.7 prints as 99. The definition is
// dereferenced without a check, so pass a running fight and a player of 1 or 2.
std::string fighterLine(const fightkit::FightSimulation& fight, int player) {
    const fightkit::FighterState& f = fight.fighter(player);
    const fightkit::FighterDefinition& def = *fight.definition(player);
    const fightkit::FighterPose pose = fight.pose(player);
    std::string line = std::to_string(player) + " " + def.characterName + " life " +
                       std::to_string(static_cast<int>(std::ceil(f.life))) + "/" + std::to_string(def.lifePoints) +
                       " gauge " + std::to_string(static_cast<int>(f.gauge)) + "/" +
                       std::to_string(def.maxGaugePoints) + " " + std::string(fightkit::fighterActionName(pose.action));
    // The bracketed move name appears only when the pose has one, so a script that matches this
    // line must treat it as optional.
    if (!pose.moveName.empty()) line += " (" + pose.moveName + ")";
    return line;
}

// Compares the text itself instead of parsing a number, so "01" and "1.0" are refused too. Past
// the check, whatever is not "1" can only be "2".
int playerArg(const std::string& text, const char* command) {
    if (text != "1" && text != "2") throw DriverError(std::string(command) + ": the player is 1 or 2, not \"" + text + "\"");
    return text == "1" ? 1 : 2;
}

// The run state a test seam may read and write, by its name in GameConstants (or class and name).
using StateField = std::variant<int*, float*, bool*>;

// The table holds the addresses of the live statics, so it is built once and still gives current
// values. The pointer type stored with a name decides how state parses and prints it. A new type
// in StateField needs its own branch there, because the last branch treats whatever reaches it as
// a bool.
const std::map<std::string, StateField, std::less<>>& stateFields() {
    static const std::map<std::string, StateField, std::less<>> fields{
        {"MapLevelNo", &GameConstants::MapLevelNo},
        {"EpisodeNumber", &GameConstants::EpisodeNumber},
        {"CurrentBelt", &GameConstants::CurrentBelt},
        {"EpisodeMenu", &GameConstants::EpisodeMenu},
        {"KOMissionNo", &GameConstants::KOMissionNo},
        {"KOcurrentTime", &GameConstants::KOcurrentTime},
        {"reqNo", &GameConstants::reqNo},
        {"usedNo", &GameConstants::usedNo},
        {"multiplexerForMP", &GameConstants::multiplexerForMP},
        {"Totalwins", &GameConstants::Totalwins},
        {"enemyIndexUpdate", &GameConstants::enemyIndexUpdate},
        {"arcadeEnemyIndex", &GameConstants::arcadeEnemyIndex},
        {"lifePointsUpdate", &GameConstants::lifePointsUpdate},
        {"PlayFirstTime", &GameConstants::PlayFirstTime},
        {"trialPlayer1", &GameConstants::trialPlayer1},  // the trial team of the team intro
        {"trialPlayer2", &GameConstants::trialPlayer2},
        {"isfirstTime", &GameConstants::isfirstTime},  // the first entry into the menus, which opens the tutorial
        {"RoundCounter", &GameConstants::RoundCounter},
        {"whoWin", &GameConstants::whoWin},
        {"lose", &GameConstants::lose},
        {"pin", &GameConstants::pin},
        {"isRewardedPlay", &GameConstants::isRewardedPlay},
        {"PlayerLife", &GameConstants::PlayerLife},
        {"EnemyLife", &GameConstants::EnemyLife},
        {"PLayer1True", &GameConstants::PLayer1True},
        {"PlayerSwitch", &GameConstants::PlayerSwitch},
        {"EnemySwitch", &GameConstants::EnemySwitch},
        {"shouldResetValue", &GameConstants::shouldResetValue},
        {"shouldResetValueEnemy", &GameConstants::shouldResetValueEnemy},
        {"TagHandler", &GameConstants::TagHandler},
        {"checkTag", &GameConstants::checkTag},
        {"comboGet", &GameConstants::comboGet},
        {"CardIndex", &GameConstants::CardIndex},
        {"MapWinCounter", &GameConstants::MapWinCounter},
        // the belt the level map shows
        {"MapProgressManager.Episode", &game::MapProgressManager::Episode},
    };
    return fields;
}

// The range is tested on the 64-bit value before narrowing: 2147483648 gives an error here, where
// a bare cast would turn it into -2147483648.
int intValue(const std::string& text) {
    const long long v = parseInteger(text, "VALUE");
    if (v < INT32_MIN || v > INT32_MAX) throw DriverError("VALUE does not fit a 32-bit integer");
    return static_cast<int>(v);
}

// Just these four spellings pass, case included, so "True" or "yes" throws. The words that state
// prints for a bool are among them, so a printed value can be written back.
bool boolValue(const std::string& text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw DriverError("VALUE must be true or false, got '" + text + "'");
}

// The match mode is an enum, which no pointer in StateField can refer to, so it is read and
// written here as its number. The range check stands before the cast, so 10 or -1 never gets into
// the enum.
std::vector<std::string> matchModeState(const DriverArgs& args) {
    auto& mode = fightkit::FightFramework::matchMode;
    if (args.size() == 1) return {std::to_string(static_cast<int>(mode))};
    const int v = intValue(args[1]);
    if (v < 0 || v > 9) throw DriverError("state: matchMode is 0 to 9, got " + args[1]);
    mode = static_cast<fightkit::MatchMode>(v);
    return {"ok"};
}

} // namespace

void addFightCommands(Driver& driver) {
    driver.addCommand("ai", [](Driver&, const DriverArgs& args) -> std::vector<std::string> {
        expectArgs(args, 2, 2, "ai 1|2 on|off");
        const int player = playerArg(args[0], "ai");
        if (args[1] != "on" && args[1] != "off") throw DriverError("ai: say on or off, not \"" + args[1] + "\"");
        fightkit::FightFramework::SetAiControl(player, args[1] == "on");
        return {"ai " + args[0] + " " + args[1]};
    });
    driver.addCommand("fighters", [](Driver&, const DriverArgs& args) -> std::vector<std::string> {
        expectArgs(args, 0, 0, "fighters");
        // A missing fight is an ordinary answer here and not an error, unlike in hit and gauge, so
        // a script can ask at any time.
        const fightkit::FightSimulation* fight = fightkit::FightFramework::currentFight();
        if (!fight) return {"no fight"};
        return {fighterLine(*fight, 1) + " | " + fighterLine(*fight, 2)};
    });
    // A landed hit of that damage on that fighter, through the damage entry.
    driver.addCommand("hit", [](Driver&, const DriverArgs& args) -> std::vector<std::string> {
        expectArgs(args, 2, 2, "hit 1|2 DAMAGE");
        const int player = playerArg(args[0], "hit");
        const double damage = parseNumberIn(args[1], "DAMAGE", 0, 1'000'000);
        // Both the fighter and the fight must exist before damage is applied. DAMAGE starts at 0,
        // so this command cannot be used to give life back.
        const auto fighter = fightkit::FightFramework::GetFighter(player);
        if (!fighter || !fightkit::FightFramework::currentFight()) throw DriverError("hit: no fight is running");
        fighter->ApplyDamage(static_cast<float>(damage), false);
        return {"ok"};
    });
    // That share of the full gauge for a fighter, through the gauge gain.
    driver.addCommand("gauge", [](Driver&, const DriverArgs& args) -> std::vector<std::string> {
        expectArgs(args, 2, 2, "gauge 1|2 PERCENT");
        const int player = playerArg(args[0], "gauge");
        // The range is signed: -25 is passed on as a loss of 25 percent. The number stays a
        // percentage and is not turned into gauge points here.
        const double percent = parseNumberIn(args[1], "PERCENT", -100, 100);
        fightkit::FightSimulation* fight = fightkit::FightFramework::currentFight();
        if (!fight) throw DriverError("gauge: no fight is running");
        fight->gainGauge(player, static_cast<float>(percent));
        return {"ok"};
    });
    driver.addCommand("state", [](Driver&, const DriverArgs& args) -> std::vector<std::string> {
        expectArgs(args, 1, 2, "state NAME [VALUE]");
        // This has to come before the table lookup, since matchMode has no entry there and would
        // be reported as an unknown name.
        if (args[0] == "matchMode") return matchModeState(args);
        const auto& fields = stateFields();
        const auto it = fields.find(args[0]);
        if (it == fields.end()) throw DriverError("state: no run state named \"" + args[0] + "\"");
        const bool read = args.size() == 1;
        // The visitor is instantiated once per pointer type, and each branch reads and writes in
        // that type's own format. Every read returns before the assignment, which matters because
        // args[1] exists only when a value was given. A value that fails to parse throws before
        // the field is touched.
        return std::visit(
            [&](auto* field) -> std::vector<std::string> {
                using T = std::remove_pointer_t<decltype(field)>;
                if constexpr (std::is_same_v<T, int>) {
                    if (read) return {std::to_string(*field)};
                    *field = intValue(args[1]);
                } else if constexpr (std::is_same_v<T, float>) {
                    if (read) return {formatFloat(*field)};
                    *field = static_cast<float>(parseNumber(args[1], "VALUE"));
                } else {
                    if (read) return {*field ? "true" : "false"};
                    *field = boolValue(args[1]);
                }
                return {"ok"};
            },
            it->second);
    });
}

} // namespace app
