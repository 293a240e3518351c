// Writes the fuzzer's starting corpus into the folder given: the test
// fixtures in every encoding.
#include <cstdio>
#include <fstream>
#include <string>

#include "model_fixtures.h"
#include "skinned_grid_model.h"
#include "x_encoder.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_xfile_seeds <folder>\n");
        return 2;
    }
    // Both models are made once as text and the variants are derived from them, so seeds of one
    // model differ in encoding and not in content.
    const std::string standard = xtest::standardModel();
    const std::string grid = xtest::skinnedGridModel(3, 4, 3);
    // For a bzip entry the text is turned into binary first and then compressed; the tzip entry
    // compresses the text itself.
    const std::pair<const char*, std::string> seeds[] = {
        {"standard_text.x", standard},
        {"standard_bin32.x", xtest::toBinary(standard)},
        {"standard_bin64.x", xtest::toBinary(standard, 8)},
        {"standard_tzip.x", xtest::compress(standard, 256)},
        {"standard_bzip.x", xtest::compress(xtest::toBinary(standard), 256)},
        {"grid_text.x", grid},
        {"grid_bin32.x", xtest::toBinary(grid)},
        {"grid_bzip.x", xtest::compress(xtest::toBinary(grid))},
    };
    for (const auto& [name, bytes] : seeds) {
        std::ofstream out(std::string(argv[1]) + "/" + name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // This also catches a file that could not be opened, for instance because the folder does
        // not exist.
        if (!out) {
            std::fprintf(stderr, "make_xfile_seeds: cannot write %s\n", name);
            return 1;
        }
    }
    return 0;
}
