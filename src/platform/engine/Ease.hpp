#pragma once
// Ease: the easing curves of tweens, and their names as the game's components spell them
// ("linear", "easeInOutQuad", "easeOutBounce", ...; case and a leading "ease" do not matter).
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    OutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    OutElastic, Spring,
};

// Eased progress for t in 0..1 (the result may leave 0..1 for back, elastic and spring curves).
float applyEase(Ease ease, float t);
std::optional<Ease> easeFromName(std::string_view name);

} // namespace engine
