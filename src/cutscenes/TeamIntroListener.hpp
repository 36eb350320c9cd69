#pragma once
// TeamIntroListener: the team intro ("SubMenus/TeamIntro"). Two fighters the player has not
// unlocked walk on with their avatars, then the scene stops on a dialogue: take them as a trial team
// for a rewarded ad, or go on with the own fighters. Either way the player lands on the map.
//
// The scene counts its fighters three ways: candidate v (1 to 17) is the model and avatar number
// v, is locked while the key "Player" + (v + 16) is not 1, and plays as fighter index v + 18.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cutscenes/CutsceneListenerBase.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class AnimationGraph;
class Animator;
class Image;
}

namespace game {

class TeamIntroListener : public engine::ComponentOf<TeamIntroListener, CutsceneListenerBase> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/TeamIntro";
    static constexpr const char* kControllerPath = "TeamIntro/Controller";
    static constexpr const char* kArmStretching = "ArmStretching";
    static constexpr const char* kModelStem = "PlayersGloves/";
    static constexpr const char* kAvatarStem = "CharacterAvatar/";
    static constexpr int kCandidates = 17;
    static constexpr int kKeyOffset = 16;
    static constexpr int kTrialOffset = 18;
    static constexpr float kSecondAvatar = 1.8f;
    static constexpr float kDialogue = 3.1f;
    static constexpr double kDialogueFrame = 3.5333;
    static constexpr float kToMap = 1.4f;
    static constexpr float kButtonsBack = 0.35f;

    static inline engine::Handle<TeamIntroListener> Share{};

    engine::Handle<engine::Object> bg;       // the dialogue panel with its two buttons
    engine::Handle<engine::Object> nextCam;  // the camera of the dialogue shot
    engine::Handle<engine::Image> avatar;    // its parent is the avatar panel
    std::array<engine::Handle<engine::Image>, 2> teamAvatars{};  // the two faces on the offer
    std::shared_ptr<const engine::AnimationGraph> animator;
    std::vector<int> players;
    int ch1 = 0, ch2 = 0;
    engine::Handle<engine::Object> Player, Player2;
    engine::Handle<engine::Animator> p1Animator, p2Animator;

    // The candidates whose unlock key is not 1, in order.
    static std::vector<int> lockedCandidates();
    static int trialIndexOf(int candidate) { return candidate + kTrialOffset; }
    // The two trial indexes joined by one blank; empty before two fighters were offered.
    std::string offeredTrialIndexes() const;

    void onWake() override;
    void onFirstFrame() override;

    void ChangeAvatar();
    void ActivateDialogue();
    void SelectPlayer();
    void ResumeTimeline();
    void GoToMapMenu();
    void Close();
    void ButtonsActive();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<TeamIntroListener>& ops);

private:
    void setUp();
    void showArena();
    engine::Handle<engine::Object> spawnCandidate(int candidate, engine::Handle<engine::Animator>& animatorOut);
    void setButtonsInteractable(bool on);
    void toMap();
};

} // namespace game
