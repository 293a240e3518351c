#pragma once

#include <string>
#include <vector>

#include "image/image.h"

namespace material {

// A sheet of captioned pictures for people to look at. Panels are laid out
// in rows in the order they are added: the tree's pictures fitted to cells,
// strips such as the fighters' poses on rows of their own.
class ContactSheet {
public:
    explicit ContactSheet(int width) : width_(width) {}

    void add(Image picture, std::string caption);
    // At its own size, narrowed only to fit the sheet, on a row of its own.
    void addRow(Image picture, std::string caption);
    Image render() const;

private:
    struct Panel {
        Image picture;
        std::string caption;
        bool ownRow = false;
    };
    int width_;
    std::vector<Panel> panels_;
};

// Every TGA below `folder`, in path order, as a panel captioned with its path
// and size. Returns the number of pictures added.
int addTreePictures(ContactSheet& sheet, const std::string& folder);
// Writes a PNG; false when it cannot.
bool savePng(const Image& image, const std::string& path);

}  // namespace material
