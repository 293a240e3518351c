// quell_material <folder>: writes the game's whole data tree into <folder>.
#include <chrono>
#include <cstdio>
#include <thread>

#include "tree/catalogue.h"
#include "tree/tree_writer.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quell_material <folder>\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const material::AssetList assets = material::gameAssets();
    if (!material::writeTree(argv[1], assets, std::thread::hardware_concurrency() / 2)) return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("quell_material: %zu files in %s (%.1f s)\n", assets.size(), argv[1], seconds);
    return 0;
}
