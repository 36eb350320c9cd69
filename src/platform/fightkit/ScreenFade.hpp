#pragma once
// A full-screen colour fade over everything, in real time so it also runs while the fight is
// paused. Fading in takes the colour away (the picture appears); fading out brings it up.
#include <functional>

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/HeldRoutine.hpp"
#include "platform/engine/Routine.hpp"

namespace fightkit {

class ScreenFade : public engine::ComponentOf<ScreenFade> {
public:
    engine::Color color = engine::Color::black();
    float alpha = 0.f;  // 0 clear, 1 the colour covers the screen
    bool fading = false;

    // Starts a fade on the one screen fade, making it when there is none; the callback runs when
    // the fade is done (at once for a fade of no length).
    static void StartFade(bool fadeIn, float duration, float delay, engine::Color color,
                          std::function<void()> onComplete = {});
    static engine::Handle<ScreenFade> instance();

    std::string describe() const override;

private:
    engine::Routine run(bool fadeIn, float duration, float delay, std::function<void()> onComplete);
    engine::HeldRoutine routine_;
};

} // namespace fightkit
