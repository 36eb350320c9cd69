#include "fight/TutorialHudLayout.hpp"

#include "fight/DefaultBattleGUI.hpp"
#include "fight/InputLogger.hpp"
#include "fight/TutorialManager.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

struct Caption {
    const char* text;
    engine::Vec2 anchor;  // by the control it teaches, clear of the fighters' heads
};

// By index: 0 joystick, 1 heavy punch, 2 kick, 3 (only Button3 hides it), 4 punch, 5 combo, 6 tag,
// 7 block. The pad's captions lie on the floor beside the pad, the combo's beside its slot, so
// none covers a fighter or a button.
constexpr engine::Vec2 kBesidePad{0.56f, 0.1f};
const Caption kCaptions[] = {
    {"Walk and jump with the joystick", {0.25f, 0.1f}},
    {"Tap the heavy punch", kBesidePad},
    {"Now a kick", kBesidePad},
    {"Try the punch", kBesidePad},
    {"And a quick punch", kBesidePad},
    {"Unleash your combo!", {0.755f, 0.6f}},
    {"Tag your partner in", {0.2f, 0.72f}},
    {"Tap to guard", kBesidePad},
};

// The lesson's message line sits over the fighters' heads rather than across their legs.
constexpr engine::Vec2 kMessageAnchor{0.5f, 0.55f};

constexpr engine::Vec2 kCaptionSize{460, 64};
constexpr int kCaptionFontSize = 34;
constexpr engine::Color kCaptionColour{1.f, 0.9f, 0.3f};

} // namespace

void buildTutorialHud(engine::Object& root) {
    auto tutorial = root.add<TutorialManager>();
    root.add<InputLogger>();

    auto hud = root.findChild("HUD");
    auto panel = engine::stretched(hud ? *hud : root, "Tutorial");
    int index = 0;
    for (const Caption& c : kCaptions) {
        auto text = engine::label(*panel, "tutText" + std::to_string(index++), c.anchor, kCaptionSize, c.text,
                                  kCaptionFontSize);
        text->color = kCaptionColour;
        text->object().setActive(false);
        tutorial->tutText.push_back(text);
    }
    if (const auto gui = root.get<DefaultBattleGUI>(); gui && gui->TutorialMsg)
        if (auto box = gui->TutorialMsg->object().get<engine::RectBox>()) box->anchorMin = box->anchorMax = kMessageAnchor;
    auto tick = engine::image(*panel, "TickImageObj", {0.5f, 0.45f}, {160, 160}, "Tick", engine::Color{0.2f, 0.9f, 0.2f});
    tick->object().setActive(false);
    tutorial->TickImageObj = tick->objectHandle();
}

} // namespace game
