#include "platform/window/FontBook.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/engine/Log.hpp"

namespace view {

namespace {

// Debian's fonts-dejavu-core puts the face here; the bold one stands in if the plain one is gone.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

} // namespace

FontBook::FontBook() {
    if (TTF_Init() != 0) {
        engine::Log::error(std::string("FontBook: the font library did not start (") + TTF_GetError() +
                           "); texts are not drawn");
        return;
    }
    ttfReady_ = true;
    for (const char* file : kFontFiles) {
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) {
            path_ = file;
            return;
        }
    }
    engine::Log::error(std::string("FontBook: no font at ") + kFontFiles[0] +
                       "; texts are not drawn (the Debian package fonts-dejavu-core has it)");
}

FontBook::~FontBook() {
    for (auto& [size, font] : sizes_)
        if (font) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontBook::font(int pixelSize) {
    if (path_.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 400);
    if (auto it = sizes_.find(pixelSize); it != sizes_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!font)
        engine::Log::error("FontBook.font: cannot open " + path_ + " at " + std::to_string(pixelSize) +
                           " px: " + TTF_GetError());
    // A size that failed stays null, so the error is told once and not every frame.
    sizes_.emplace(pixelSize, font);
    return font;
}

} // namespace view
