#pragma once
// GameStartCutsceneListener: the opening cinematic ("SubMenus/GameStartCutscene"). The player's
// fighter, a robot, the round girl, three bosses holding their belts and the player's soul; the
// music rests while the soul speaks, and the main menu (the profile menu for a new player) opens at
// the end. A returning player may skip.
//
// The music is given back by whoever ends the scene while its pause runs: a skip in the middle of
// the pause would otherwise leave the menus silent.
#include <array>
#include <memory>

#include "cutscenes/CutsceneListenerBase.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Vec3.hpp"

namespace engine {
struct Material;
}

namespace game {

class GameStartCutsceneListener : public engine::ComponentOf<GameStartCutsceneListener, CutsceneListenerBase> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/GameStartCutscene";
    static constexpr float kHandOver = 18.35f;
    static constexpr float kMusicRestsAt = 9.16f;
    static constexpr float kMusicRestsFor = 6.f;
    static constexpr const char* kHandBone = "rig:RightHand";
    static constexpr const char* kSpineBone = "rig:Spine";
    // The soul model's skin meshes; child 2 is the rig.
    static constexpr std::array<std::size_t, 4> kSoulMeshes{0, 1, 3, 4};

    // Where each belt sits on its bone, in the bone's own axes.
    struct BeltPlace {
        engine::Vec3 position;
        engine::Vec3 rotation;  // Euler degrees
        float scale;
    };
    static constexpr std::array<BeltPlace, 3> kBeltPlaces{{
        {{0.783f, 0.534f, 0.731f}, {0.f, 109.32f, -10.65f}, 3.f},
        {{-0.307f, -0.13f, -0.18f}, {-36.684f, -18.526f, 14.496f}, 3.f},
        {{0.f, -0.321f, 0.f}, {0.f, 0.f, 0.f}, 2.5f},
    }};

    engine::Handle<engine::Object> skipBtn;
    engine::Handle<engine::Object> player, player2, robot, lagy, boss1, boss2, boss3;
    engine::Handle<engine::Object> belt1, belt3;
    engine::Handle<engine::Object> belt2;      // a template until the set-up, its copy after it
    engine::Handle<engine::Object> hitEffect;  // likewise
    engine::Handle<engine::Object> hitEffectParent;
    std::shared_ptr<engine::Material> soulMat1;

    void onFirstFrame() override;
    void onDestroyed() override;
    void GoToMainMenu();
    engine::Routine SoundOff();

    // Whether the music is resting because of this scene.
    bool musicRests() const { return musicRests_; }

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<GameStartCutsceneListener>& ops);

private:
    void createModels();
    void bindModels();
    void loadBelts();
    void dressSoul();
    void placeAndBindBelts();
    // `boss`'s bone, or the listener when the bone is not there.
    engine::Handle<engine::Object> beltHolder(const engine::Handle<engine::Object>& boss, const char* bone,
                                              const char* which);
    void giveMusicBack();

    bool musicRests_ = false;
};

} // namespace game
