#pragma once
// SuddenDeathTournamentScript: the knockout ladder. Its rungs are the missions, each a fight against
// a fixed pair; the stored "Knockout#" says how far the player got and opens the rungs up to it.
//
// The headline reads "Knockout#" itself: 7 (every rung won) congratulates, below it the player is
// asked to knock out the rest, above it (mission 8, which no rung plays) the player was knocked out.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

class SuddenDeathTournamentScript : public engine::ComponentOf<SuddenDeathTournamentScript> {
public:
    static constexpr const char* kTemplatePath = "Menus/SuddenDeathTournament";
    static constexpr int kRungs = 7;
    static constexpr const char* kCongratulation = "Congratulations!!!\n You knocked out all rivals.";
    static constexpr const char* kKeepGoing = "Knockout all enemies.";
    static constexpr const char* kKnockedOut = "You are knocked out !!!";

    // The headline for that stored knockout number.
    static const char* headline(int knockoutNumber);
    // How many rungs that number opens: rung 0 always, at most all seven.
    static int openRungs(int knockoutNumber);

    engine::Handle<engine::Text> message;
    engine::Handle<engine::Text> totalKOTeamsLabel;
    std::string bloodyFonts;  // a font of the template; nothing reads it
    engine::Handle<engine::Object> nextBtn;          // nothing reads it
    std::vector<engine::Handle<engine::Text>> playerstatus;  // nothing reads them
    std::vector<engine::Handle<engine::Object>> Players;       // the rung buttons, rung 0 first
    std::vector<engine::Handle<engine::Object>> lockedImages;  // over the rungs

    void onFirstFrame() override;

    // Plays rung matchNo (0-based).
    void nextButtonClicked(int matchNo);
    void backButtonClicked();
    void AlertDialogConfirmButtonClicked();
    void restartSuddenDeathTournament();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<SuddenDeathTournamentScript>& ops);

private:
    void close();
};

} // namespace game
