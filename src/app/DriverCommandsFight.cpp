#include <cmath>
#include <string>

#include "app/Driver.hpp"
#include "app/DriverCommands.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"

namespace app {

namespace {

std::string fighterLine(const fightkit::FightSimulation& fight, int player) {
    const fightkit::FighterState& f = fight.fighter(player);
    const fightkit::FighterDefinition& def = *fight.definition(player);
    const fightkit::FighterPose pose = fight.pose(player);
    std::string line = std::to_string(player) + " " + def.characterName + " life " +
                       std::to_string(static_cast<int>(std::ceil(f.life))) + "/" + std::to_string(def.lifePoints) +
                       " gauge " + std::to_string(static_cast<int>(f.gauge)) + "/" +
                       std::to_string(def.maxGaugePoints) + " " + std::string(fightkit::fighterActionName(pose.action));
    if (!pose.moveName.empty()) line += " (" + pose.moveName + ")";
    return line;
}

} // namespace

void addFightCommands(Driver& driver) {
    driver.addCommand("ai", [](Driver&, const DriverArgs& args) -> std::vector<std::string> {
        expectArgs(args, 2, 2, "ai 1|2 on|off");
        if (args[0] != "1" && args[0] != "2") throw DriverError("ai: the player is 1 or 2, not \"" + args[0] + "\"");
        if (args[1] != "on" && args[1] != "off") throw DriverError("ai: say on or off, not \"" + args[1] + "\"");
        const int player = args[0] == "1" ? 1 : 2;
        fightkit::FightFramework::SetAiControl(player, args[1] == "on");
        return {"ai " + args[0] + " " + args[1]};
    });
    driver.addCommand("fighters", [](Driver&, const DriverArgs& args) -> std::vector<std::string> {
        expectArgs(args, 0, 0, "fighters");
        const fightkit::FightSimulation* fight = fightkit::FightFramework::currentFight();
        if (!fight) return {"no fight"};
        return {fighterLine(*fight, 1) + " | " + fighterLine(*fight, 2)};
    });
}

} // namespace app
