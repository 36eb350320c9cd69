/*
 * Maps tween progress to eased progress and turns curve names into enum values. The curve function
 * clamps its input first, so the formulas can rely on 0..1, and the bounce curves share one helper
 * that is mirrored or halved. Name lookup reduces the spelling to a bare lowercase key and
 * searches a fixed table.
 */
#include "platform/engine/Ease.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;

// Four parabolas of the same steepness, joined where each reaches 1. At t = 1/2.75 the first gives
// 7.5625 / 7.5625 = 1, and the second gives 0.25 + 0.75 = 1. The added constants are the lowest
// points of the later arcs: 0.75, 0.9375 and 0.984375.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
} // namespace

float applyEase(Ease e, float t) {
    t = std::clamp(t, 0.f, 1.f);
    constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // In-out curves squeeze the in curve into the first half and the mirrored one into the
        // second. At t = 0.75 this gives 1 - 0.5 * 0.5 / 2 = 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        // The power alone would give 2^-10, about 0.001, at t = 0, so the exact end is returned by
        // hand. The other exponential curves do the same.
        case Ease::InExpo: return t == 0 ? 0 : std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InBack: return c3 * t * t * t - c1 * t * t;
        // Overshoots before it settles: at t = 0.5 the result is 1 - 0.338 + 0.425, about 1.088.
        case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
        case Ease::OutElastic:
            // At t = 1 the formula would still be about 0.0005 above 1, so a tween would not land
            // exactly on its target.
            if (t == 0 || t == 1) return t;
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::Spring:
            // The overshooting settle of the old tweening library's "spring".
            return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
    }
    return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
    std::string key;
    // Separators are dropped and letters lowered, so "Ease_In-Out Quad" becomes "easeinoutquad"
    // and, after the prefix is cut, "inoutquad". The cast to unsigned char keeps tolower defined
    // for negative chars.
    for (char c : name)
        if (c != '_' && c != ' ' && c != '-') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A bare "ease" is left whole; it matches no entry and gives nullopt.
    if (key.rfind("ease", 0) == 0 && key != "ease") key = key.substr(4);
    static const std::pair<const char*, Ease> table[] = {
        {"linear", Ease::Linear},        {"inquad", Ease::InQuad},         {"outquad", Ease::OutQuad},
        {"inoutquad", Ease::InOutQuad},  {"incubic", Ease::InCubic},       {"outcubic", Ease::OutCubic},
        {"inoutcubic", Ease::InOutCubic}, {"insine", Ease::InSine},        {"outsine", Ease::OutSine},
        {"inoutsine", Ease::InOutSine},  {"inexpo", Ease::InExpo},         {"outexpo", Ease::OutExpo},
        {"inoutexpo", Ease::InOutExpo},  {"outcirc", Ease::OutCirc},     {"inback", Ease::InBack},         {"outback", Ease::OutBack},
        {"inoutback", Ease::InOutBack},  {"inbounce", Ease::InBounce},     {"outbounce", Ease::OutBounce},
        {"inoutbounce", Ease::InOutBounce}, {"outelastic", Ease::OutElastic}, {"spring", Ease::Spring},
    };
    for (const auto& [n, e] : table)
        if (key == n) return e;
    return std::nullopt;
}

} // namespace engine
