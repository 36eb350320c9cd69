// A loading screen as the window draws it over the menu scene: the logo, the bar filling with its
// percentage, no header over it, and the logo making room when a native banner shows.
#include <gtest/gtest.h>

#include <string>

#include "menus/HeaderMenuListener.hpp"
#include "monetisation/AdController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/window/Screenshot.hpp"
#include "state/LoadingScreen.hpp"
#include "state/loadingMenuStory.hpp"
#include "support/Picture.hpp"
#include "support/TestGame.hpp"

namespace {

using engine::Rect;
using window_test::Picture;
using window_test::Rgb;

const Rgb kLogo = Rgb::of(0.62f, 0.12f, 0.1f);
const Rgb kFill = Rgb::of(0.95f, 0.68f, 0.12f);

Rect rectOf(const engine::Object& o) { return o.get<engine::RectBox>()->canvasRect(); }

class LoadingScreenPicture : public ::testing::Test {
protected:
    Picture shot(const std::string& name) {
        const std::string path = (game.data().path() / name).string();
        std::string why;
        EXPECT_TRUE(view::Screenshot::save(game.engine(), path, &why)) << why;
        return Picture(path);
    }
    testing_support::TestGame game;
};

TEST_F(LoadingScreenPicture, TheBarFillsUnderTheLogoAndTheLogoGivesWayToANativeBanner) {
    game.startToMenu();
    auto root = game.engine().spawn(game::loadingMenuStory::kTemplatePath);
    ASSERT_TRUE(root);
    auto screen = root->get<game::LoadingScreen>();
    game.engine().advance(1.35);  // about half of the bar's animation

    const Picture half = shot("loading-half.png");
    ASSERT_TRUE(half.loaded());
    const Rect logo = rectOf(screen->logoImage->object());
    EXPECT_GT(half.count(logo, kLogo), static_cast<int>(logo.width * logo.height * 0.5f));
    const Rect bar = rectOf(screen->loadingBar->object());
    const Rect leftQuarter{bar.x, bar.y, bar.width * 0.25f, bar.height};
    const Rect rightQuarter{bar.x + bar.width * 0.75f, bar.y, bar.width * 0.25f, bar.height};
    EXPECT_GT(half.count(leftQuarter, kFill), static_cast<int>(leftQuarter.width * leftQuarter.height * 0.9f));
    EXPECT_EQ(half.count(rightQuarter, kFill), 0);
    const int percent = std::stoi(screen->loadingText->text);
    EXPECT_GT(percent, 30);
    EXPECT_LT(percent, 70);
    // The header's strip along the top is not drawn over the loading screen.
    ASSERT_TRUE(game::HeaderMenuListener::Share);
    EXPECT_FALSE(game::HeaderMenuListener::Share->object().activeInHierarchy());

    game::AdController::nativeBannerShowMethod.raise();
    const Picture banner = shot("loading-banner.png");
    EXPECT_EQ(banner.count(logo, kLogo), 0);
}

} // namespace
