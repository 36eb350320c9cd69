#pragma once
// colliderFunctionM2: the fighter's chop. When it starts touching a breakable object, that object
// takes the damage of the chop in progress at the first point of contact.
#include "platform/engine/Component.hpp"
#include "platform/engine/WeakHandle.hpp"
#include "platform/engine/physics/ContactListener.hpp"

namespace game {

class PlayerM2Controller;

class colliderFunctionM2 : public engine::ComponentOf<colliderFunctionM2>, public engine::ContactListener {
public:
    engine::WeakHandle<PlayerM2Controller> Player;

    void onContactBegin(const engine::Contact& contact) override;
    void onTriggerBegin(const engine::Contact& contact) override;

    void remapHandles(engine::HandleRemap& r) override;

private:
    void chopped(const engine::Contact& contact);
};

} // namespace game
