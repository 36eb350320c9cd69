#pragma once
// InputLogger: reports to analytics the first use of each fight control, once per install: every
// frame it looks at the joystick and the five counted buttons in a fixed order and sends the
// tutorial event for each one used for the first time in this fight. When it goes (with the HUD)
// the install's flag is stored, and from then on it reports nothing.
#include <set>
#include <string>

#include "platform/engine/Component.hpp"

namespace game {

class InputLogger : public engine::ComponentOf<InputLogger> {
public:
    // The controls in the order they are looked at, with the name the analytics event gives them.
    struct Control {
        const char* control;
        const char* reported;
    };
    static const Control kControls[6];
    static constexpr const char* kJoystick = "Joystick";
    static constexpr float kAxisDeadZone = 0.1f;

    std::set<std::string> alreadyTriggered;
    static constexpr const char* PlayerPrefKey = "TutorialInputUsed";

    void onFirstFrame() override;
    void onFrame() override;
    void onDestroyed() override;

private:
    bool used(const Control& control) const;
};

} // namespace game
