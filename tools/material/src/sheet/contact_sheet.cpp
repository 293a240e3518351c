/*
 * Collects pictures as captioned panels and draws them onto one sheet. Pictures are brought to
 * their final size when they are added, so rendering just places them: a first pass finds every
 * position and thereby the sheet's height, and a second draws checkerboard, picture and caption
 * there. A folder of TGA files can be fed in through the same adding step, and the finished sheet
 * can be saved as PNG.
 */
#include "sheet/contact_sheet.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>

#include "text/text_painter.h"

namespace material {

namespace {

constexpr int GAP = 12;
constexpr int CAPTION = 30;
constexpr int MAX_SIDE = 320;

// Large pictures shrink to fit a cell, small ones grow by whole factors.
Image fitted(const Image& picture)
{
    const int longest = std::max(picture.width(), picture.height());
    if (longest > MAX_SIDE) {
        // 640 x 200 gives k 0.5 and a result of 320 x 100. The lower bound of 1 keeps a very thin
        // picture from losing a side altogether.
        const float k = static_cast<float>(MAX_SIDE) / static_cast<float>(longest);
        return resized(picture, std::max(1, static_cast<int>(static_cast<float>(picture.width()) * k)),
                       std::max(1, static_cast<int>(static_cast<float>(picture.height()) * k)));
    }
    // Whole division: a longest side of 32 grows by 3 to 96, while one of 49 or more keeps its
    // size. The side must not be 0, which is why addTreePictures skips empty pictures.
    const int factor = std::max(1, 96 / longest);
    if (factor == 1) return picture;
    Image out(picture.width() * factor, picture.height() * factor);
    // Each source pixel becomes a square block, so small pictures stay sharp instead of being
    // blurred.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.at(x, y) = picture.at(x / factor, y / factor);
    return out;
}

Image loadTga(const std::filesystem::path& path)
{
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes stb supply an opaque alpha where the file has none, so the step
    // between pixels is 4 whatever the file holds.
    stbi_uc* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    if (data == nullptr) return {};
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const stbi_uc* p = data + (static_cast<std::size_t>(y) * w + x) * 4;
            image.at(x, y) = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
        }
    stbi_image_free(data);
    return image;
}

}  // namespace

void ContactSheet::add(Image picture, std::string caption) { panels_.push_back({fitted(picture), std::move(caption)}); }

void ContactSheet::addRow(Image picture, std::string caption)
{
    const int room = width_ - 2 * GAP;
    if (picture.width() > room) {
        // Multiplies before dividing to keep the proportion, in 64 bits so that the product cannot
        // overflow an int. On a sheet 1000 wide the room is 976, and 2000 x 500 becomes 976 x 244.
        const int height = static_cast<int>(static_cast<long long>(picture.height()) * room / picture.width());
        picture = resized(picture, room, std::max(1, height));
    }
    panels_.push_back({std::move(picture), std::move(caption), true});
}

Image ContactSheet::render() const
{
    struct Placed {
        int x, y;
    };
    std::vector<Placed> places;
    int x = GAP, y = GAP, rowHeight = 0;
    for (const Panel& panel : panels_) {
        // A long caption widens its cell, so it does not run into the next panel.
        const int cellWidth = std::max(panel.picture.width(), static_cast<int>(textWidth(panel.caption, 13.0f)));
        // The test against GAP keeps a panel that already stands at the start of a row there;
        // without it, one wider than the sheet would leave an empty row above itself.
        if ((panel.ownRow || x + cellWidth + GAP > width_) && x > GAP) {
            x = GAP;
            y += rowHeight + CAPTION + GAP;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += cellWidth + GAP;
        rowHeight = std::max(rowHeight, panel.picture.height());
        // Whatever comes next starts the following row.
        if (panel.ownRow) x = width_;
    }
    Image sheet(width_, y + rowHeight + CAPTION + GAP, rgb(0x2A2A30));
    const TextStyle caption{.height = 13.0f, .top = rgb(0xE8E8E8), .bottom = rgb(0xE8E8E8)};
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        const Panel& panel = panels_[i];
        const Placed at = places[i];
        // A checkerboard under each picture shows its transparent parts.
        for (int j = 0; j < panel.picture.height(); ++j)
            for (int k = 0; k < panel.picture.width(); ++k) {
                const bool dark = ((j / 8) + (k / 8)) % 2 == 0;
                sheet.at(at.x + k, at.y + j) = dark ? rgb(0x606068) : rgb(0x8A8A92);
            }
        sheet.compose(panel.picture, at.x, at.y);
        drawText(sheet, panel.caption, {static_cast<float>(at.x), static_cast<float>(at.y + panel.picture.height() + 4)},
                 caption);
    }
    return sheet;
}

int addTreePictures(ContactSheet& sheet, const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    // The extension is compared exactly, so a file ending in .TGA is passed over. A folder that
    // cannot be opened throws.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".tga") files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting gives the same sheet each time.
    std::sort(files.begin(), files.end());
    int added = 0;
    for (const auto& file : files) {
        Image picture = loadTga(file);
        if (picture.width() == 0) continue;
        const std::string caption = std::filesystem::relative(file, folder).generic_string() + "  " +
                                    std::to_string(picture.width()) + "x" + std::to_string(picture.height());
        sheet.add(std::move(picture), caption);
        ++added;
    }
    return added;
}

bool savePng(const Image& image, const std::string& path)
{
    const std::vector<std::uint8_t> pixels = image.toRgba8();
    return stbi_write_png(path.c_str(), image.width(), image.height(), 4, pixels.data(), image.width() * 4) != 0;
}

}  // namespace material
