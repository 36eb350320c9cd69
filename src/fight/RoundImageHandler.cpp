/*
 * Keeps no count of rounds: a slot's state is read back from the sprite its image shows, so the
 * images themselves are the record. The static calls reach the instance through Share, which
 * onWake sets; the instance picks a slot and writes the loser's and the winner's image in one go.
 */
#include "fight/RoundImageHandler.hpp"

#include "fight/DefaultBattleGUI.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/fightkit/FightFramework.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::MatchMode;

namespace {

// The HUD's won and lost sprites; the names the round marks of the HUD use.
struct MarkSprites {
    std::string won, lost;
};

// Looked up again for each read and write, so both use the HUD's current names; the literals serve
// while there is no HUD.
MarkSprites markSprites() {
    if (const auto& gui = DefaultBattleGUI::Share) return {gui->wonRounds.WonRounds, gui->wonRounds.LostRounds};
    return {"WonRounds", "LostRounds"};
}

// The slot must be 0 or more; one past the list, or one without an image, is skipped.
void setSprite(const std::vector<engine::Handle<engine::Image>>& images, int slot, const std::string& sprite) {
    if (slot < static_cast<int>(images.size()) && images[static_cast<std::size_t>(slot)])
        images[static_cast<std::size_t>(slot)]->sprite = sprite;
}

} // namespace

void RoundImageHandler::onWake() { Share = selfAs<RoundImageHandler>(); }

void RoundImageHandler::DestroyPrefab() { object().destroy(); }

bool RoundImageHandler::isSet(int side, int slot) const {
    const auto& list = images(side);
    if (slot >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(slot)]) return false;
    const MarkSprites sprites = markSprites();
    const std::string& shown = list[static_cast<std::size_t>(slot)]->sprite;
    return shown == sprites.won || shown == sprites.lost;
}

void RoundImageHandler::write(int lost, int slot) {
    const MarkSprites sprites = markSprites();
    setSprite(images(lost), slot, sprites.lost);
    // Any side but 1 counts as side 2, as in images().
    setSprite(images(lost == 1 ? 2 : 1), slot, sprites.won);
}

// A win fills a slot as well as a loss: after side 1 loses once, slot 0 is set on both sides, so
// side 2's first loss goes to slot 1.
void RoundImageHandler::recordNextFree(int lost) { write(lost, isSet(lost, 0) ? 1 : 0); }

void RoundImageHandler::recordInSlotOne(int lost) {
    if (!isSet(lost, 1)) write(lost, 1);
}

void RoundImageHandler::markNextFree(int lost) {
    if (Share) Share->recordNextFree(lost);
    else engine::Log::debug("RoundImageHandler: no round marks in this fight; the lost fighter is not marked");
}

void RoundImageHandler::markInSlotOne(int lost) {
    if (Share) Share->recordInSlotOne(lost);
    else engine::Log::debug("RoundImageHandler: no round marks in this fight; the lost fighter is not marked");
}

void RoundImageHandler::destroyAtMatchEnd() {
    if (FightFramework::matchMode == MatchMode::KnockoutMode || FightFramework::matchMode == MatchMode::MultiEnimies)
        return;
    if (Share) Share->DestroyPrefab();
}

void RoundImageHandler::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<RoundImageHandler>::remapHandles(remap);
    remap(Player1Images);
    remap(Player2Images);
}

void RoundImageHandler::declareOperations(engine::Operations<RoundImageHandler>& ops) {
    ops.add("DestroyPrefab", &RoundImageHandler::DestroyPrefab);
}

} // namespace game
