// The scenes that open the game: the three starting combo intros and the opening cinematic.
#include <string>

#include "cutscenes/CutscenesTemplates.hpp"
#include "cutscenes/GameStartCutsceneListener.hpp"
#include "cutscenes/StartingCutsceneListner.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;

// Over the menus and the header, which come up behind them as they close.
constexpr int kOpeningLayer = 40;
constexpr const char* kHitFlashPath = "CutsceneEffects/HitFlash";
constexpr const char* kBossBeltPath = "Belts/Belt_08";
const engine::Color kGold{0.96f, 0.78f, 0.25f, 1.f};

// A sequence that can't be set is logged, and the player component is returned all the same, so
// both builders can store the handle without a check of their own.
Handle<engine::SequencePlayer> sequenceOn(Object& root, const std::string& sequence) {
    auto player = root.add<engine::SequencePlayer>();
    if (!player->setAsset(sequence)) engine::Log::error("the opening \"" + root.name() + "\" has no sequence " + sequence);
    return player;
}

// ---------------------------------------------------------------- starting combo intros

// The listener's seventh child is the loading panel the intro shows when it starts loading; the six
// before it are the backdrop, the sound and the title card.
void buildStartingCutscene(Object& root, const std::string& path) {
    engine::screenRoot(root, kOpeningLayer);
    engine::dimmer(root, 1.f);
    auto audio = root.addChild("AudioSource")->add<engine::SoundPlayer>();
    auto scene = root.add<StartingCutsceneListner>();
    // The template path doubles as the name of the sequence, so each numbered intro plays the
    // sequence registered under its own path.
    scene->sequencer = sequenceOn(root, path);
    scene->audioSource = audio;
    engine::image(root, "Logo", {0.5f, 0.8f}, {620, 220}, "GameLogo");
    engine::label(root, "Title", {0.5f, 0.65f}, {1200, 100}, "KARATE DOJO", 72)->color = kGold;
    engine::widget(root, "LetterboxTop", {0.5f, 0.97f}, {1920, 64})->add<engine::Image>()->color = engine::Color::black();
    engine::widget(root, "LetterboxBottom", {0.5f, 0.03f}, {1920, 64})->add<engine::Image>()->color = engine::Color::black();

    // The intro finds this panel by its child index, not by name. A child added to the root above
    // this point would shift it, which the check at the end of the builder reports. The bar and
    // the text are the panel's own children and don't affect the count.
    auto panel = engine::widget(root, "LoadingPanel", {0.5f, 0.14f}, {1000, 120});
    engine::image(*panel, "BarBack", {0.5f, 0.35f}, {900, 36}, {}, engine::Color{0.15f, 0.15f, 0.15f, 1.f});
    scene->sliderBar = engine::image(*panel, "SliderBar", {0.5f, 0.35f}, {900, 36}, {}, kGold);
    // The fill amount then shows as a width: 0 is an empty bar, 0.5 fills the left or right half,
    // 1 covers the dark BarBack, which has the same place and size.
    scene->sliderBar->fillMethod = engine::Image::Fill::Horizontal;
    scene->sliderBar->setFillAmount(0.f);
    scene->loadingText = engine::label(*panel, "LoadingText", {0.5f, 0.8f}, {400, 60}, "0 %", 40);
    // Built hidden; the intro brings it up when loading starts.
    panel->setActive(false);
    if (root.child(StartingCutsceneListner::kLoadingPanelChild) != panel)
        engine::Log::error("\"" + path + "\": the loading panel is not where the intro looks for it");
}

// ---------------------------------------------------------------- opening cinematic

// The listener sits on its own object: the fighters stand under it, the round girl under the root.
void buildGameStartCutscene(Object& root) {
    engine::screenRoot(root, kOpeningLayer);
    engine::dimmer(root, 1.f);
    auto player = sequenceOn(root, GameStartCutsceneListener::kTemplatePath);
    // The sequence player is on the root while the listener is on this child, so the listener
    // can't find the player on its own object and is given the handle below.
    auto scene = root.addChild("Cinematic")->add<GameStartCutsceneListener>();
    scene->sequencer = player;
    auto& e = engine::Engine::current();
    // This and belt2 below are loaded templates, not objects in the scene; the listener replaces
    // both fields with copies during its set-up.
    scene->hitEffect = e.loadTemplate(kHitFlashPath);
    scene->hitEffectParent = root.addChild("HitPlace");
    scene->hitEffectParent->setLocalPosition({0.f, 1.5f, 0.f});
    scene->belt2 = e.loadTemplate(kBossBeltPath);
    // Made anew on each build, so tinting it here changes no material shared with another scene.
    scene->soulMat1 = engine::Material::make("SoulGlow", "soul_glow");
    scene->soulMat1->color = engine::Color{0.55f, 0.8f, 1.f, 0.6f};
    // The button calls the listener by operation name, so the listener has to exist before this
    // line and "GoToMainMenu" must stay among its declared operations.
    auto skip = engine::button(root, "skipBtn", {0.92f, 0.9f}, {220, 90}, "SkipButton", scene, "GoToMainMenu");
    engine::caption(skip, "SKIP");
    scene->skipBtn = skip->objectHandle();
    // Starts hidden, since a new player gets no skip; the handle is stored first so the listener
    // can show the button later.
    scene->skipBtn->setActive(false);
}

} // namespace

void registerOpeningTemplates(engine::Engine& engine) {
    // Scenes are numbered from 1, so the paths are the stem followed by "1", "2" and so on up to
    // kScenes. The builder captures its path by value because it runs long after this loop's
    // string is gone.
    for (int n = 1; n <= StartingCutsceneListner::kScenes; ++n) {
        const std::string path = StartingCutsceneListner::kTemplateStem + std::to_string(n);
        engine::registerScreen(engine, path, [path](Object& root) { buildStartingCutscene(root, path); });
    }
    engine::registerScreen(engine, GameStartCutsceneListener::kTemplatePath, buildGameStartCutscene);
}

// Drops the numbered intros registered above, by the same stem and numbering; the two loops must
// change together. The opening cinematic's template is not touched.
void forgetStartingIntros(engine::Engine& engine) {
    for (int n = 1; n <= StartingCutsceneListner::kScenes; ++n)
        engine.forgetTemplate(StartingCutsceneListner::kTemplateStem + std::to_string(n));
}

} // namespace game
