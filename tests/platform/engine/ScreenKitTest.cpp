// Screens built with the kit: every component wakes on the fields its builder set, in every copy,
// and buttons call the named operation of their own copy's target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

// Reads its caption the moment it wakes and is enabled, as screens read their widgets.
class CaptionReader : public ComponentOf<CaptionReader> {
public:
    Handle<Text> caption;
    std::vector<std::string> seen;  // what each lifecycle call found, in order

    void onWake() override { seen.push_back("wake:" + read()); }
    void onEnabled() override { seen.push_back("enabled:" + read()); }
    void remapHandles(HandleRemap& r) override { r(caption); }

private:
    std::string read() const {
        if (!caption) return "(none)";
        // A caption of another tree would be the template's, never drawn.
        return caption->text + (caption->object().root() == object().root() ? "" : " (elsewhere)");
    }
};

class Tally : public ComponentOf<Tally> {
public:
    int hits = 0;
    void hit() { ++hits; }
    static void declareOperations(Operations<Tally>& ops) { ops.add("hit", &Tally::hit); }
};

class ScreenKitTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> eng = testing_support::makeEngine();
};

TEST_F(ScreenKitTest, EveryComponentWakesOnTheFieldsItsBuilderSetAfterAddingIt) {
    registerScreen(*eng, "Screens/Reader", [](Object& root) {
        screenRoot(root, 10);
        auto onRoot = root.add<CaptionReader>();
        auto& panel = *widget(root, "Panel", {0.5f, 0.5f}, {400, 200});
        auto onPanel = panel.add<CaptionReader>();
        onRoot->caption = label(root, "Title", {0.5f, 0.9f}, {400, 80}, "title");
        onPanel->caption = label(panel, "Body", {0.5f, 0.5f}, {380, 180}, "body");
    });
    const std::vector<std::string> rootSaw{"wake:title", "enabled:title"};
    const std::vector<std::string> panelSaw{"wake:body", "enabled:body"};

    auto screen = eng->spawn("Screens/Reader");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(screen->get<CaptionReader>()->seen, rootSaw);
    EXPECT_EQ(screen->findChild("Panel")->get<CaptionReader>()->seen, panelSaw);

    // A copy of the live screen wakes on its own widgets too.
    screen->get<CaptionReader>()->seen.clear();
    screen->findChild("Panel")->get<CaptionReader>()->seen.clear();
    auto again = eng->clone(screen);
    EXPECT_EQ(again->get<CaptionReader>()->seen, rootSaw);
    EXPECT_EQ(again->findChild("Panel")->get<CaptionReader>()->seen, panelSaw);
}

TEST_F(ScreenKitTest, AButtonCallsTheOperationOfItsOwnCopysTarget) {
    registerScreen(*eng, "Screens/Counter", [](Object& root) {
        screenRoot(root, 10);
        auto tally = root.add<Tally>();
        caption(button(root, "HitButton", {0.5f, 0.2f}, {360, 110}, "button", tally, "hit"), "HIT");
        button(root, "SpareButton", {0.5f, 0.4f}, {360, 110}, "button");
    });
    auto first = eng->spawn("Screens/Counter");
    auto second = eng->spawn("Screens/Counter");
    ASSERT_TRUE(first && second);

    EXPECT_EQ(first->findDescendantPath("HitButton")->get<Button>()->click(), ClickResult::Clicked);
    EXPECT_EQ(first->findDescendantPath("HitButton/Label")->get<Text>()->text, "HIT");
    EXPECT_EQ(second->findDescendantPath("SpareButton")->get<Button>()->click(), ClickResult::Clicked);
    EXPECT_EQ(first->get<Tally>()->hits, 1);
    EXPECT_EQ(second->get<Tally>()->hits, 0);
    EXPECT_EQ(eng->loadTemplate("Screens/Counter")->get<Tally>()->hits, 0);
}

} // namespace
