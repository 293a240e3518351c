#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace material {

// Coverage of rendered text, one float per pixel in [0, 1].
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<float> coverage;

    float at(int x, int y) const
    {
        return (x < 0 || y < 0 || x >= width || y >= height) ? 0.0f
                                                             : coverage[static_cast<std::size_t>(y) * width + x];
    }
};

// The face the game draws its text with (IPAGothic), rasterised here so the
// pictures show the same letters without a display.
class Font {
public:
    static constexpr const char* PATH = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

    // The shared instance; null when the font file is missing.
    static const Font* gothic();

    // The text's coverage at a line height of `pixelHeight`, with `margin`
    // empty pixels on every side.
    Mask render(std::string_view utf8, float pixelHeight, int margin = 0) const;

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

private:
    explicit Font(std::vector<unsigned char> data);

    struct Face;
    std::vector<unsigned char> data_;
    Face* face_ = nullptr;
};

// The code points of a UTF-8 string (invalid bytes are skipped).
std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace material
