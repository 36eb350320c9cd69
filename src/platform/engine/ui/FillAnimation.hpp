#pragma once
// FillAnimation: an authored animation of its image's fill amount, from `from` to `to` once the
// object starts (progress bars whose code only reads the fill). Scene data: the values are set on
// the template.
#include "platform/engine/Component.hpp"
#include "platform/engine/Ease.hpp"

namespace engine {

class FillAnimation : public ComponentOf<FillAnimation> {
public:
    float from = 0.f;
    float to = 1.f;
    float duration = 1.f;  // seconds, scaled unless `unscaled`
    float delay = 0.f;
    Ease ease = Ease::Linear;
    bool unscaled = false;

    void onFirstFrame() override;
};

} // namespace engine
