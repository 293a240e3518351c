// quell_contact_sheet <data folder> <out.png>: every picture of the data
// tree on one sheet, captioned with its path.
#include <cstdio>

#include "sheet/contact_sheet.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quell_contact_sheet <data folder> <out.png>\n");
        return 2;
    }
    material::ContactSheet sheet(2400);
    const int pictures = material::addTreePictures(sheet, argv[1]);
    // Renders of the fighters in their poses join the sheet here, through
    // sheet.add, once the game's model reader and device can draw them.
    if (!material::savePng(sheet.render(), argv[2])) {
        std::fprintf(stderr, "quell_contact_sheet: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("quell_contact_sheet: %d pictures in %s\n", pictures, argv[2]);
    return 0;
}
