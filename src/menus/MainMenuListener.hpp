#pragma once
// MainMenuListener: the hub screen from which the player reaches every mode. For now only what the
// versus screen reads of it: whether the fight came from the quick start. `Share` keeps pointing at
// the last main menu after it closes, which is what that read relies on.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace game {

class MainMenuListener : public engine::ComponentOf<MainMenuListener> {
public:
    static constexpr const char* kTemplatePath = "Menus/MainMenu";
    static inline engine::Handle<MainMenuListener> Share{};

    bool mainmenu = false;  // set by the quick start

    void onWake() override;
};

} // namespace game
