#pragma once
// RoundImageHandler: the round marks of map and online-style fights, two per side (slot 0 and
// slot 1), filled as a side loses a fighter. A slot counts as set once it shows the HUD's won or
// lost sprite. Made at fight start by the combo manager; destroyed when a match ends.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/ui/Image.hpp"

namespace game {

class RoundImageHandler : public engine::ComponentOf<RoundImageHandler> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/RoundImage";
    static inline engine::Handle<RoundImageHandler> Share{};

    std::vector<engine::Handle<engine::Image>> Player1Images;
    std::vector<engine::Handle<engine::Image>> Player2Images;

    void onWake() override;
    void DestroyPrefab();

    // Side `lost` lost a fighter and the other side won: its next free slot, and the same slot of
    // the winner.
    void recordNextFree(int lost);
    // The same in slot 1, only while slot 1 of the loser is not set.
    void recordInSlotOne(int lost);
    bool isSet(int side, int slot) const;

    // The marks through Share, skipped (with a debug line) while there is none.
    static void markNextFree(int lost);
    static void markInSlotOne(int lost);
    // Destroys the marks unless the mode keeps them (knockout and endless run).
    static void destroyAtMatchEnd();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<RoundImageHandler>& ops);

private:
    const std::vector<engine::Handle<engine::Image>>& images(int side) const {
        return side == 1 ? Player1Images : Player2Images;
    }
    void write(int lost, int slot);
};

} // namespace game
