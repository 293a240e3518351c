// quell_material <folder> [<manifest>]: writes the game's whole data tree
// into <folder> and, when asked, the list of its files and sizes.
// quell_material --repair <folder> <manifest>: writes again only the files
// that are missing or not of their listed size (the whole tree when the
// list is missing).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "tree/catalogue.h"
#include "tree/tree_manifest.h"
#include "tree/tree_writer.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: quell_material <folder> [<manifest>] | quell_material --repair <folder> <manifest>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool repair = argc > 1 && std::strcmp(argv[1], "--repair") == 0;
    const int first = repair ? 2 : 1;
    if (argc - first < (repair ? 2 : 1) || argc - first > 2) return usage();
    const std::string folder = argv[first];
    const std::optional<std::string> manifestFile =
        argc - first == 2 ? std::optional<std::string>(argv[first + 1]) : std::nullopt;

    const auto start = std::chrono::steady_clock::now();
    const material::AssetList assets = material::gameAssets();
    material::AssetList wanted = assets;
    if (repair) {
        if (const auto manifest = material::readManifest(*manifestFile))
            wanted = material::staleAssets(folder, assets, *manifest);
        if (wanted.empty()) return 0;
    }
    if (!material::writeTree(folder, wanted, std::thread::hardware_concurrency() / 2)) return 1;
    if (manifestFile && !material::writeManifest(*manifestFile, material::manifestOf(folder, assets))) {
        std::fprintf(stderr, "quell_material: cannot write %s\n", manifestFile->c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("quell_material: %zu %s in %s (%.1f s)\n", wanted.size(), repair ? "missing or changed files made again" : "files",
                folder.c_str(), seconds);
    return 0;
}
