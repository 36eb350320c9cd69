#pragma once
// CoinCollectFx: coins that pop at an origin and fly to a destination, by default the header's coin
// icon. Callers set share's origin and destination first, then press it.
#include "platform/engine/Component.hpp"
#include "platform/engine/Ease.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Vec3.hpp"
#include "platform/engine/WeakHandle.hpp"

namespace game {

class CoinCollectFx : public engine::ComponentOf<CoinCollectFx> {
public:
    static inline engine::Handle<CoinCollectFx> share{};
    // An effect under an object named "Get2xCoins" registers here, so it never takes over share.
    static inline engine::Handle<CoinCollectFx> share1{};

    engine::WeakHandle<engine::Object> origin;
    engine::WeakHandle<engine::Object> destination;
    engine::Handle<engine::Object> coin;    // the coin template
    engine::Handle<engine::Object> parent;  // the effect's container
    engine::Ease Easetype = engine::Ease::OutQuad;
    engine::Vec3 offsetOrigin{};
    engine::Vec3 offsetDestination{};
    int amount = 10;
    float time = 0.5f;
    float rate = 0.2f;

    void onWake() override;
    void onFirstFrame() override;
    void ButtonPressed();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<CoinCollectFx>& ops);

private:
    engine::Routine flyCoins();
};

} // namespace game
