/*
 * Creates the needed folders, then lets a group of threads generate and write the assets. The
 * workers share an atomic index that hands out the work and a flag that records failure. A folder
 * error stops everything before any file is written, while a file error leaves the other assets to
 * be written.
 */
#include "tree/tree_writer.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>
#include <vector>

namespace material {

namespace {

bool writeFile(const std::filesystem::path& target, const Bytes& bytes)
{
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

bool writeTree(const std::string& folder, const AssetList& assets, unsigned threads)
{
    const std::filesystem::path root(folder);
    // Folders first, on one thread, so the workers only write files.
    std::set<std::filesystem::path> folders;
    for (const Asset& asset : assets) folders.insert((root / asset.path).parent_path());
    for (const auto& dir : folders) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        // The outcome is judged by whether the folder exists, since create_directories also
        // returns false for one that was already there.
        if (!std::filesystem::is_directory(dir)) {
            std::fprintf(stderr, "quell_material: cannot make the folder %s\n", dir.string().c_str());
            return false;
        }
    }

    std::atomic<std::size_t> nextIndex{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        // Each fetch-and-increment claims a different index, so no two workers take the same
        // asset.
        for (std::size_t i = nextIndex++; i < assets.size(); i = nextIndex++) {
            const std::filesystem::path target = root / assets[i].path;
            if (!writeFile(target, assets[i].make())) {
                std::fprintf(stderr, "quell_material: cannot write %s\n", target.string().c_str());
                failed = true;
            }
        }
    };
    std::vector<std::thread> pool;
    // The calling thread counts as one worker: 8 threads and 3 assets give 3, so two are started.
    // Zero threads still gives 1.
    const unsigned count = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(assets.size())));
    for (unsigned t = 1; t < count; ++t) pool.emplace_back(work);
    work();
    // The workers use this function's locals by reference, so they must finish before it returns.
    for (std::thread& t : pool) t.join();
    return !failed;
}

}  // namespace material
