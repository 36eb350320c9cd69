#pragma once
// VersusMenuListener: the versus screen that prepares every fight the menus start. On creation it
// sets the fight up by match mode (the opponent pair, the computer's difficulty, the opponents'
// life, in map mode the coin factor), then shows both fighter models. Its panel sells power,
// stamina and health upgrades for coins or a watched ad. It is left by the fight button (towards
// the combo cards and the fight), the back button (to the menu that fits the mode) or, in the
// simulated online fight, by its own count-down.
//
// `share` keeps pointing at the last versus screen after it closes: the routing after a map fight
// reads its `mapModeLevel`, and the reward hub reaches the upgrade labels through it.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/fightkit/FighterDefinition.hpp"

namespace engine {
class Image;
class Slider;
class Text;
}

namespace game {

class FightBridgeScript;
struct VersusUpgradeRow;

class VersusMenuListener : public engine::ComponentOf<VersusMenuListener> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/VersusMenu";
    static inline engine::Handle<VersusMenuListener> share{};
    static inline bool backFromVersusMenu = false;

    engine::Handle<engine::Text> player1Name;
    engine::Handle<engine::Object> EnemyBase;
    engine::Handle<engine::Object> SearchingforOppTxt;
    engine::Handle<engine::Object> backbtn;
    std::vector<engine::Handle<engine::Object>> loadingimgs;
    engine::Handle<engine::Text> player2Name;
    engine::Handle<engine::Text> powerPrice, powerPrice2;
    engine::Handle<engine::Text> opPowerCounter, opStamina;
    engine::Handle<engine::Text> powerTitle, powerTitle2;
    engine::Handle<engine::Text> opPowerCounter2;
    engine::Handle<engine::Image> ownPower, ownPower2;
    engine::Handle<engine::Text> healthPrice, healthPrice2;
    engine::Handle<engine::Text> opHealtCounter;
    engine::Handle<engine::Text> healthTitle, healthTitle2;
    engine::Handle<engine::Text> opHealtCounter2;
    engine::Handle<engine::Image> ownhealth, ownhealth2;
    engine::Handle<engine::Object> BasePlayer, BaseEnemy;
    engine::Handle<engine::Object> playerMeta;
    engine::Handle<engine::Object> canvas;
    engine::Handle<engine::Text> losingText;
    fightkit::FighterDefinitionPtr myInfo;
    engine::Handle<engine::Slider> enemyHealth, ownGauge, enemyGauge;
    engine::Handle<engine::Image> tutorialImage;
    engine::Handle<engine::Image> arrowImage, losingArrow;
    engine::Handle<engine::Object> tutorialPointer, losingTutorialPointer;
    engine::Handle<engine::Object> fightBtn;
    engine::Handle<engine::Object> quesMark;
    engine::Handle<engine::Object> refreshBtn;
    engine::Handle<engine::Object> vsImage;
    std::vector<engine::Handle<engine::Object>> pow_health_Spinner;
    float DAMAGE_CONSTANT = 0.2f;  // the template sets the step its formulas expect
    std::vector<engine::Handle<engine::Object>> icons;      // 1 health, 2 power, 3 stamina
    std::vector<engine::Handle<engine::Object>> updateBtns;  // 0 power, 1 stamina, 2 health
    int mapModeLevel = 0;  // overall map level number (1, 2, ... across episodes)
    bool IsVersusMenu = false;
    engine::Handle<engine::Text> countingText;

    void onWake() override;
    void onFirstFrame() override;
    void onDestroyed() override;

    // --- Set-up ---
    void SelectFighters();
    void SelectBossFighter();
    void InstantiatePlayer();
    void InstantiateEnmy();
    void ActiveEnemy();

    // --- Upgrade panel ---
    void SetPowerAndHeathValues();
    void ChangeText();
    void UpgradePlayerTrack();
    void UpgradePlayerText();
    void addDamage(int n);
    void addHealth();
    void Power();
    void Stamina();
    void Health();
    void UpgradePlayerInteractcableFalse();
    void StopAnimation(int n);
    void FightbtnActivation();
    void CloseLosingTutorial();
    // After a watched ad paid: the row's labels anew, its plus icon shown for a second.
    void ShowRewardedUpgrade(int icon);

    // --- Leaving, and the simulated online fight ---
    void nextMatchButtonClicked();
    void backButtonClicked();
    void StartCount();
    void RefreshPlayer();
    engine::Routine ShowPlayers();
    void ShowPlayers2();

    // --- For the template's own controls ---
    void changeEnemyIndexUp();
    void changeEnemyIndexDown();
    void VersusSound();
    void DisableLoadingImgs();
    void PrefabDestroy();
    void InstantiatePlayer1();

    bool modelsPlaced() const;

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<VersusMenuListener>& ops);

private:
    void setUp();
    void opponentPairByMode();
    void lifeAndDifficultyByMode();
    void firstFightState();
    void afterDefeatHint();
    void placeModels();
    void placeOpponent();
    void knockoutMissionRules();
    void startFightWithoutComboCards();
    void leaveTo(const char* operation, const char* templatePath, void (*open)());

    void showRow(const VersusUpgradeRow& row, bool withBar);
    bool buyPower(const VersusUpgradeRow& row, bool withBar);
    void swapToWatchAd(int group);
    void watchAd(void (*reward)());
    void showIcon(int n);
    engine::Routine hideIconLater(int n);
    void playClick() const;
    void browseOpponent(const char* operation, void (FightBridgeScript::*step)());

    engine::Handle<engine::Object> Player1, Player2, Player3;
    float rand = 1.f;
    int counting = 10;
    bool rerolled_ = false;
};

} // namespace game
