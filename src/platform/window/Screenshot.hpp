#pragma once
// Screenshot: the current frame written to a PNG through SDL's software renderer, into a picture
// in memory, so it needs no display: tests, scripts and reviewers look at any screen this way.
#include <string>

#include "platform/window/UiFocus.hpp"

namespace engine {
class Engine;
}

namespace view {

class Screenshot {
public:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    // Writes the frame; false, with the reason logged and put in `why`, when it cannot.
    static bool save(const engine::Engine& engine, const std::string& path, std::string* why = nullptr,
                     const UiFocus& focus = {}, int width = kWidth, int height = kHeight);
};

} // namespace view
