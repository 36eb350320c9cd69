#pragma once
// FontBook: the one typeface the window writes every text in, opened once per pixel size. A
// machine without the font still draws everything else: the book says so once and hands out null.
#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace view {

class FontBook {
public:
    FontBook();
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // The font at that pixel size, or null when there is no font to be had.
    TTF_Font* font(int pixelSize);

private:
    bool ttfReady_ = false;
    std::string path_;
    std::map<int, TTF_Font*> sizes_;
};

} // namespace view
