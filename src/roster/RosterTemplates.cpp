#include "roster/RosterTemplates.hpp"

#include <string>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/DragItem.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Slider.hpp"
#include "platform/engine/ui/Text.hpp"
#include "roster/DragAndDropCell.hpp"
#include "roster/PlayerMenuListener.hpp"
#include "roster/ProfileCards.hpp"
#include "roster/UserProfileData.hpp"
#include "roster/WatchAddAlertDialogEditePlayer.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using engine::image;
using engine::label;
using engine::stretched;
using engine::widget;

constexpr int kProfileLayer = 5;
constexpr int kUnlockDialogLayer = 6;

// Frame n (a drag-only cell) holds card n (the draggable, with its mark) and its lock button.
void profileCard(Object& row, UserProfileData& screen, const Handle<UserProfileData>& target, int n) {
    const float x = (static_cast<float>(n) - 0.5f) / ProfileCards::kCount;
    auto frame = image(row, "Frame" + std::to_string(n), {x, 0.5f}, {180, 220}, "CardFrame");
    frame->object().add<engine::DropCell>()->kind = engine::DropCell::Kind::DragOnly;
    auto card = image(frame->object(), std::to_string(n), {0.5f, 0.5f}, {160, 200},
                      ProfileCards::avatarOf(ProfileCards::positionOf(n)));
    card->object().add<engine::DragItem>()->setEnabled(false);
    auto plus = image(card->object(), "Plus", {0.85f, 0.15f}, {40, 40}, "PlusMark");
    plus->object().setActive(false);
    screen.plusBtn.push_back(plus->objectHandle());
    auto box = widget(frame->object(), "LockBox", {0.5f, 0.5f}, {160, 200});
    auto lock = engine::button(*box, std::to_string(n), {0.5f, 0.5f}, {160, 200}, "Lock");
    lock->addClick(target, n < ProfileCards::kCount ? "WatchAddAlertDialog" : "WatchAddAlertDialog2", n);
    screen.locks.push_back(lock->objectHandle());
}

Handle<engine::Image> avatarCell(Object& parent, const char* cellName) {
    auto cell = image(parent, cellName, {0.5f, 0.5f}, {240, 240}, "AvatarCell");
    cell->object().add<DragAndDropCell>()->kind = engine::DropCell::Kind::DropOnly;
    return image(cell->object(), "Avatar", {0.5f, 0.5f}, {220, 220});
}

void playerMenu(Object& screen) {
    auto host = stretched(screen, "PlayerMenuListener");
    auto menu = host->add<PlayerMenuListener>();
    menu->playersBtn = engine::button(*host, "PlayersButton", {0.3f, 0.95f}, {200, 80}, "Tab");
    menu->gloveBtn = engine::button(*host, "GlovesButton", {0.5f, 0.95f}, {200, 80}, "Tab");
    menu->backBtn1 = engine::button(*host, "BackButton1", {0.05f, 0.95f}, {100, 80}, "Back");
    menu->backBtn2 = engine::button(*host, "BackButton2", {0.95f, 0.95f}, {100, 80}, "Back");
    menu->backBtnInGameF = engine::button(*host, "BackButtonInGameF", {0.05f, 0.95f}, {100, 80}, "Back");
    menu->backBtnInGameB = engine::button(*host, "BackButtonInGameB", {0.95f, 0.95f}, {100, 80}, "Back");
    for (const auto& b : {menu->backBtn1, menu->backBtn2, menu->backBtnInGameF, menu->backBtnInGameB}) {
        b->interactable = false;
        b->object().setActive(false);
    }
}

void buildProfileMenu(Object& root) {
    engine::screenRoot(root, kProfileLayer);
    auto screen = stretched(root, "Screen");
    auto host = screen->addChild("UserProfileData");
    auto profile = host->add<UserProfileData>();
    auto& p = *profile;
    auto nameBox = widget(*screen, "NameField", {0.5f, 0.85f}, {500, 80});
    p.nameLabel = nameBox->add<engine::InputField>();
    p.StatuBg = image(*screen, "StatusBackground", {0.5f, 0.75f}, {600, 70})->objectHandle();
    p.status = label(*screen, "Status", {0.5f, 0.75f}, {580, 60});
    auto row = widget(*screen, "Cards", {0.5f, 0.25f}, {1800, 260});
    for (int n = 1; n <= ProfileCards::kCount; ++n) profileCard(*row, p, profile, n);
    p.player1AvatarParent = widget(*screen, "Player1Cell", {0.35f, 0.55f}, {260, 260});
    p.player2AvatarParent = widget(*screen, "Player2Cell", {0.65f, 0.55f}, {260, 260});
    p.playerAvatar1 = avatarCell(*p.player1AvatarParent, DragAndDropCell::kFirstAvatar);
    p.playerAvatar2 = avatarCell(*p.player2AvatarParent, DragAndDropCell::kSecondAvatar);
    p.minus1 = image(*screen, "Minus1", {0.25f, 0.55f}, {50, 50}, "Minus")->objectHandle();
    p.minus2 = image(*screen, "Minus2", {0.75f, 0.55f}, {50, 50}, "Minus")->objectHandle();
    p.previewBtn1 = engine::button(*screen, "PreviewButton1", {0.35f, 0.4f}, {120, 50}, "Preview")->objectHandle();
    p.previewBtn2 = engine::button(*screen, "PreviewButton2", {0.65f, 0.4f}, {120, 50}, "Preview")->objectHandle();
    p.okButton = engine::button(*screen, "OkButton", {0.9f, 0.1f}, {200, 90}, "Ok", profile, "okBtnClicked");
    engine::caption(p.okButton, "OK");
    engine::button(*screen, "BackButton", {0.05f, 0.08f}, {120, 90}, "Back", profile, "backButtonClicked");
    p.purcaserBtn = engine::button(*screen, "BuyAllButton", {0.9f, 0.85f}, {200, 90}, "BuyAll")->objectHandle();
    // The guide's overlay holds only what set-up and the guide move under it.
    p.tutorialImage = stretched(*screen, "Tutorial");
    p.tutorialImage->add<engine::Image>()->color = engine::Color{0.f, 0.f, 0.f, 0.6f};
    p.tutorialImage->setActive(false);
    p.arrowImage = image(*screen, "Arrow", {0.35f, 0.7f}, {80, 80}, "Arrow")->objectHandle();
    p.arrowImage2 = image(*screen, "Arrow2", {0.65f, 0.7f}, {80, 80}, "Arrow")->objectHandle();
    p.arrowImage3 = widget(*screen, "Arrow3", {0.9f, 0.2f}, {80, 80});
    for (const auto& a : {p.arrowImage, p.arrowImage2, p.arrowImage3}) a->setActive(false);
    playerMenu(*screen);
}

void buildCharacterUnlock(Object& root) {
    engine::screenRoot(root, kUnlockDialogLayer);
    engine::dimmer(root, 0.7f);
    auto box = widget(root, "Box", {0.5f, 0.5f}, {1000, 700});
    auto host = box->addChild("WatchAddAlertDialogEditePlayer");
    auto dialog = host->add<WatchAddAlertDialogEditePlayer>();
    dialog->title = label(*box, "Title", {0.5f, 0.9f}, {800, 80});
    dialog->price = label(*box, "Price", {0.3f, 0.2f}, {200, 60});
    dialog->NumberOfAdds = label(*box, "NumberOfAdds", {0.7f, 0.2f}, {200, 60});
    dialog->TotalAdds = widget(*box, "AdProgress", {0.7f, 0.3f}, {300, 30})->add<engine::Slider>();
    dialog->coinBtn = engine::button(*box, "CoinButton", {0.3f, 0.1f}, {260, 90}, "Coins", dialog, "UnlockPlayerWithCoins");
    dialog->videoBtn = engine::button(*box, "VideoButton", {0.7f, 0.1f}, {260, 90}, "Video", dialog, "UnlockPlayerWithAdds");
    dialog->lockImage = image(*box, "Lock", {0.5f, 0.6f}, {120, 120}, "Lock")->objectHandle();
    dialog->PlayerPostion = widget(*box, "PlayerPosition", {0.5f, 0.55f}, {400, 400});
    dialog->renderTextureParent = widget(*box, "Preview", {0.5f, 0.55f}, {400, 400});
    engine::button(*box, "CloseButton", {0.95f, 0.95f}, {80, 80}, "Close", dialog, "Closed");
}

} // namespace

void registerRosterTemplates(engine::Engine& engine) {
    engine::registerScreen(engine, UserProfileData::kTemplatePath, buildProfileMenu);
    engine::registerScreen(engine, WatchAddAlertDialogEditePlayer::kTemplatePath, buildCharacterUnlock);
}

} // namespace game
