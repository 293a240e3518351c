// quell_contact_sheet <data folder> <out.png>: every picture of the data
// tree on one sheet, captioned with its path, and each fighter's body
// models drawn by the game in a few poses.
#include <cstdio>

#include "contact_sheet_poses.h"
#include "sheet/contact_sheet.h"

// The sheet is made in the sanitizer build too, where the GL driver's
// allocations kept until exit would read as leaks.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quell_contact_sheet <data folder> <out.png>\n");
        return 2;
    }
    material::ContactSheet sheet(2400);
    const int pictures = material::addTreePictures(sheet, argv[1]);
    const int fighters = material::addPoseRows(sheet, argv[1]);
    if (!material::savePng(sheet.render(), argv[2])) {
        std::fprintf(stderr, "quell_contact_sheet: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("quell_contact_sheet: %d pictures and %d fighters in %s\n", pictures, fighters, argv[2]);
    return 0;
}
