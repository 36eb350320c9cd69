// The window's input layer: the keyboard as player 1's pad, typing into a field, and letting go of
// everything when the window loses the keyboard.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/ui/Canvas.hpp"
#include "platform/engine/ui/HoldArea.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/window/WindowInput.hpp"
#include "support/TestEngine.hpp"

namespace {

// Counts what a hold area tells it.
class Holder : public engine::ComponentOf<Holder> {
public:
    int downs = 0, ups = 0;
    static void declareOperations(engine::Operations<Holder>& ops) {
        // The hold area test refers to these operations by name, so the strings here and in its
        // onPress and onRelease entries must match.
        ops.add("down", &Holder::down);
        ops.add("up", &Holder::up);
    }

private:
    void down() { ++downs; }
    void up() { ++ups; }
};

// The helpers build raw SDL events and pass them all through send(), so the tests cover the way
// from an event to the engine's input, device and field state.
class WindowInputTest : public ::testing::Test {
protected:
    // The 1920 by 1080 letterbox must match the one in mouse(): that helper turns canvas points
    // into window pixels, and the input layer has to map them back with the same fit.
    void send(SDL_Event e) { input.handle(e, view::Letterbox::fit(1920, 1080)); }
    void key(SDL_EventType type, SDL_Keycode code, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.repeat = repeat ? 1 : 0;
        send(e);
    }
    void press(std::initializer_list<SDL_Keycode> keys) {
        for (SDL_Keycode k : keys) key(SDL_KEYDOWN, k);
    }
    void window(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(what);
        send(e);
    }
    void typed(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
        send(e);
    }
    void mouse(SDL_EventType type, engine::Vec2 canvasPoint) {
        const engine::Vec2 px = view::Letterbox::fit(1920, 1080).toPixels(canvasPoint);
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(px.x);
        e.button.y = static_cast<int>(px.y);
        send(e);
    }
    // A down and an up at the same point make one click, with no engine step between them.
    void clickAt(engine::Vec2 canvasPoint) {
        for (SDL_EventType type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) mouse(type, canvasPoint);
    }
    // What the pad's buttons read on the next frame.
    std::vector<std::string> heldButtons() {
        // Buttons are read after a step. The result follows the order of the list below, not the
        // order in which keys went down, so expected names must be written in that order too.
        eng->step();
        std::vector<std::string> held;
        for (const char* b : {"P1Button1", "P1Button2", "P1Button3", "P1Button4", "P1Button5", "P1Button6", "P1Button7",
                              "P1Button8", "P1Button9", "P1Button10", "P1Start"})
            if (in().buttonHeld(b)) held.push_back(b);
        return held;
    }
    engine::Input& in() { return eng->system<engine::Input>(); }
    // A name field in the middle of a canvas.
    engine::Handle<engine::InputField> nameField() {
        auto canvas = eng->createObject("Canvas");
        canvas->add<engine::Canvas>();
        auto nameObject = canvas->addChild("Name");
        nameObject->add<engine::RectBox>(engine::Vec2{0.5f, 0.5f}, engine::Vec2{400, 80});
        return nameObject->add<engine::InputField>();
    }
    void clickOn(const engine::Handle<engine::InputField>& field) {
        clickAt(field->object().get<engine::RectBox>()->canvasRect().center());
    }

    // Declaration order matters: input is built from *eng, so the engine must be constructed
    // first, and as members are destroyed in reverse the input layer goes before it.
    std::unique_ptr<engine::Engine> eng = testing_support::makeEngine();
    view::WindowInput input{*eng};
};

using Names = std::vector<std::string>;

TEST_F(WindowInputTest, KeysHoldThePadsAxesAndButtons) {
    struct Case {
        const char* what;
        std::initializer_list<SDL_Keycode> keys;
        float horizontal, vertical;
        Names buttons;
    };
    // Opposite directions add up to nothing: in the third case Left gives -1 and D gives +1, W
    // gives +1 and Down gives -1, so both axes read 0.
    const Case cases[] = {
        {"arrows", {SDLK_RIGHT, SDLK_UP}, 1.f, 1.f, {}},
        {"WASD", {SDLK_a, SDLK_s}, -1.f, -1.f, {}},
        {"both ways at once cancel", {SDLK_LEFT, SDLK_d, SDLK_w, SDLK_DOWN}, 0.f, 0.f, {}},
        {"light attacks", {SDLK_j, SDLK_k}, 0.f, 0.f, {"P1Button1", "P1Button4"}},
        {"heavy attacks", {SDLK_u, SDLK_i}, 0.f, 0.f, {"P1Button2", "P1Button3"}},
        {"specials and combos", {SDLK_l, SDLK_o, SDLK_p, SDLK_n, SDLK_m}, 0.f, 0.f,
         {"P1Button6", "P1Button7", "P1Button8", "P1Button9", "P1Button10"}},
        {"guard and pause", {SDLK_SPACE, SDLK_ESCAPE}, 0.f, 0.f, {"P1Button5", "P1Start"}},
        {"walking while punching", {SDLK_d, SDLK_j}, 1.f, 0.f, {"P1Button1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one engine and one input layer, so each lets its keys go at the end; the
        // checks after the release show that nothing is carried into the next case.
        press(c.keys);
        // The axes are read before heldButtons() makes its step, so the key events alone must
        // already have moved them.
        EXPECT_EQ(in().axis("Horizontal"), c.horizontal);
        EXPECT_EQ(in().axis("Vertical"), c.vertical);
        EXPECT_EQ(heldButtons(), c.buttons);
        for (SDL_Keycode k : c.keys) key(SDL_KEYUP, k);
        EXPECT_EQ(in().axis("Horizontal"), 0.f);
        EXPECT_EQ(heldButtons(), Names{}) << "every key let go lets its button go";
    }
}

TEST_F(WindowInputTest, KeysAreAlsoHeldUnderTheirLabelsAndRepeatsChangeNothing) {
    press({SDLK_SPACE, SDLK_F1});
    // The repeat arrives while F1 is still held. The single release further down must be enough to
    // let the key go.
    key(SDL_KEYDOWN, SDLK_F1, true);
    eng->step();
    EXPECT_TRUE(in().keyDown("Space"));
    EXPECT_TRUE(in().key("F1"));
    key(SDL_KEYUP, SDLK_F1);
    // keyUp() is read on the frame after the release. Space was pressed with F1 but not released,
    // so it must still be held.
    eng->step();
    EXPECT_TRUE(in().keyUp("F1"));
    EXPECT_TRUE(in().key("Space"));
}

TEST_F(WindowInputTest, LosingTheFocusLetsGoOfEverythingAndTellsTheDevice) {
    press({SDLK_RIGHT, SDLK_j});
    // No key-up event is sent here, so losing the focus must itself bring the axis back to 0 and
    // empty the buttons.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(in().axis("Horizontal"), 0.f);
    EXPECT_EQ(heldButtons(), Names{});
    EXPECT_FALSE(eng->system<engine::Device>().focused());
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(eng->system<engine::Device>().focused());
    // Being minimised is kept apart from focus: it sets paused, and restoring the window clears
    // it.
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(eng->system<engine::Device>().paused());
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(eng->system<engine::Device>().paused());
}

TEST_F(WindowInputTest, AClickedFieldTakesTheTypingUntilReturn) {
    auto field = nameField();
    std::vector<std::string> ended;
    const auto heard = field->endEdit.subscribe([&](const std::string& t) { ended.push_back(t); });

    clickOn(field);
    ASSERT_TRUE(input.focus().editing);
    typed("Ann");
    // A typed letter comes as both a text event and a key event. Only the text event may add the
    // j; the key event, which outside a field holds P1Button1, must neither add a second letter
    // nor punch.
    typed("j");
    key(SDL_KEYDOWN, SDLK_j);  // the key of the letter typed
    // Takes the j off again and leaves "Ann", so the next text event makes "Anné".
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    typed("é");
    EXPECT_EQ(heldButtons(), Names{}) << "typing a name punches nobody";
    key(SDL_KEYUP, SDLK_j);
    // Return closes the field and reports the finished text through endEdit, which is why ended
    // holds exactly one entry.
    key(SDL_KEYDOWN, SDLK_RETURN);
    EXPECT_FALSE(input.focus().editing);
    EXPECT_EQ(field->text(), "Anné");
    EXPECT_EQ(ended, (std::vector<std::string>{"Anné"}));

    // Escape leaves the field as it was.
    clickOn(field);
    typed("xyz");
    // None of "xyz" may stay, and endEdit keeps quiet: ended still holds only the entry made by
    // Return.
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_EQ(field->text(), "Anné");
    EXPECT_EQ(ended.size(), 1u);
}

// Opening a field that holds a name selects it, as a phone does: the first key replaces the name
// rather than adding to its end.
TEST_F(WindowInputTest, AFieldOpensWithItsTextSelected) {
    auto field = nameField();
    struct Case {
        const char* what;
        std::vector<SDL_Keycode> keys;  // before the typing
        const char* typing;
        const char* result;
    };
    const Case cases[] = {
        {"typing replaces the name", {}, "Bo", "Bo"},
        {"backspace clears it", {SDLK_BACKSPACE}, "Cy", "Cy"},
        {"an arrow puts the caret at its end", {SDLK_RIGHT}, "!", "Cy!"},
        {"closing at once keeps it", {}, "", "Cy!"},
    };
    // The cases share this field, so each starts from the text the one before left: "Player"
    // becomes "Bo", then "Cy", then "Cy!", which the last case keeps. Changing their order would
    // break the expected results.
    field->setText("Player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clickOn(field);
        ASSERT_TRUE(input.focus().editing);
        EXPECT_TRUE(input.focus().editTextSelected);
        for (SDL_Keycode k : c.keys) key(SDL_KEYDOWN, k);
        // A case with nothing to type sends no text event at all, so the field goes straight from
        // opening to Return.
        if (*c.typing) typed(c.typing);
        key(SDL_KEYDOWN, SDLK_RETURN);
        EXPECT_EQ(field->text(), c.result);
    }
}

// A hold area acts as the button goes down and again as it comes up, even once the pointer has
// left it; a press the area refuses is never followed by a let-go.
TEST_F(WindowInputTest, AHoldAreaHearsThePressAndTheLetGoWherever) {
    auto canvas = eng->createObject("Canvas");
    canvas->add<engine::Canvas>();
    auto areaObject = canvas->addChild("HoldArea");
    areaObject->add<engine::RectBox>(engine::Vec2{0.5f, 0.5f}, engine::Vec2{400, 400});
    auto area = areaObject->add<engine::HoldArea>();
    auto holder = eng->createObject("Ball")->add<Holder>();
    area->onPress.push_back({.component = holder, .operation = "down"});
    area->onRelease.push_back({.component = holder, .operation = "up"});
    const engine::Vec2 centre = areaObject->get<engine::RectBox>()->canvasRect().center();

    mouse(SDL_MOUSEBUTTONDOWN, centre);
    EXPECT_EQ(holder->downs, 1) << "at once, before any let-go";
    EXPECT_EQ(holder->ups, 0);
    EXPECT_TRUE(area->held());
    // The pointer comes up off the centred 400 by 400 area, so the release has to go to the area
    // that took the press, not to what lies under the pointer.
    mouse(SDL_MOUSEBUTTONUP, {10.f, 10.f});
    EXPECT_EQ(holder->ups, 1) << "let go off the area";
    EXPECT_FALSE(area->held());

    // A refused press changes nothing, so this whole click leaves both counts at 1.
    area->interactable = false;
    clickAt(centre);
    EXPECT_EQ(holder->downs, 1);
    EXPECT_EQ(holder->ups, 1);
}

} // namespace
