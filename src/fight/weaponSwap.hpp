#pragma once
// weaponSwap: the prop of a fighter model that carries one, held in the hand on the side the
// fighter faces, so a mirrored fighter does not hold it behind its back.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

namespace game {

class weaponSwap : public engine::ComponentOf<weaponSwap> {
public:
    engine::Handle<engine::Object> leftHand;
    engine::Handle<engine::Object> rightHand;

    // The left-hand prop shows for a fighter facing right (mirror 1), the right-hand one otherwise.
    void SwapHands(bool mirror);

    void remapHandles(engine::HandleRemap& remap) override;
};

} // namespace game
