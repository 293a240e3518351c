// Loads a 20,000-vertex skinned text model through the hierarchy loader and
// prints how long reading it takes and how much heap it needs at most.
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "platform/gfxx/animation_controller.h"
#include "platform/gfxx/hierarchy_loader.h"
#include "platform/gfxx/mesh.h"
#include "platform/gfxx/xfile/x_parser.h"
#include "recording_allocator.h"
#include "skinned_grid_model.h"

namespace {

// Atomic because operator new can be called from any thread. heapNow is the number of bytes now
// allocated, and heapPeak the highest value it has reached since main last reset it.
std::atomic<std::size_t> heapNow{0};
std::atomic<std::size_t> heapPeak{0};

// Counts the usable size of the block instead of the size asked for. The same figure can be read
// again from the pointer at release, so no size has to be stored, though the totals come out
// slightly above what the program requested.
void* allocate(std::size_t size)
{
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    // The atomic += yields the new total, so now is the value this call produced even if another
    // thread changes heapNow straight after.
    const std::size_t now = heapNow += malloc_usable_size(p);
    std::size_t peak = heapPeak.load();
    // Raises the peak unless it is already as high. A failed exchange loads the current value into
    // peak and the test runs again: with now at 500 and another thread having stored 600, the loop
    // ends and leaves 600.
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void deallocate(void* p) noexcept
{
    if (p == nullptr) return;
    // The size must be read before free(), after which the pointer may no longer be used.
    heapNow -= malloc_usable_size(p);
    std::free(p);
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Takes the vector by value because sorting changes it. For an even count it picks the upper of
// the two middle values: with ten runs that is index 5, the sixth smallest. The vector must not be
// empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

// Every form goes through the same pair of functions, so whatever is added to heapNow is taken off
// again by the matching delete. The sized forms ignore the size, as the block itself tells it.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { deallocate(p); }
void operator delete[](void* p) noexcept { deallocate(p); }
void operator delete(void* p, std::size_t) noexcept { deallocate(p); }
void operator delete[](void* p, std::size_t) noexcept { deallocate(p); }

int main()
{
    constexpr std::uint32_t COLUMNS = 99, ROWS = 199, BONES = 20;  // 100 x 200 vertices
    constexpr int RUNS = 10;
    const std::string text = xtest::skinnedGridModel(COLUMNS, ROWS, BONES);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "quell_bench_model.x";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // any load opens the file. Binary mode keeps the bytes the same as those in text.
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));

    std::vector<double> parseTimes, loadTimes;
    std::size_t parsePeak = 0, loadPeak = 0;
    std::uint32_t vertices = 0, faces = 0;
    for (int run = 0; run < RUNS; ++run) {
        {
            // The peak restarts from what is already allocated, so the text and the result vectors
            // are not counted. With 8 MB held before and a peak of 20 MB, the parse is charged 12
            // MB.
            const std::size_t before = heapNow;
            heapPeak = before;
            // Lives in this inner block so that it is freed before the whole load takes its own
            // starting point below.
            plat::gfxx::xfile::ParsedDocument document;
            const auto start = std::chrono::steady_clock::now();
            // Looks at the text in place without copying it, so no file reading or copying enters
            // the parse time.
            const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
            if (plat::failed(plat::gfxx::xfile::parseXFile(bytes, document))) {
                std::fprintf(stderr, "bench_xfile_parse: the model does not parse\n");
                return 1;
            }
            parseTimes.push_back(seconds(std::chrono::steady_clock::now() - start));
            parsePeak = std::max(parsePeak, heapPeak - before);
        }
        xtest::RecordingAllocator allocator;
        plat::gfxx::Frame* root = nullptr;
        plat::gfxx::AnimationController* controller = nullptr;
        const std::size_t before = heapNow;
        heapPeak = before;
        const auto start = std::chrono::steady_clock::now();
        // Goes from the path to the finished frame tree and controller, so this time includes
        // reading the file, unlike the parse above.
        const plat::Result result = plat::gfxx::loadMeshHierarchyFromX(path.c_str(), plat::gfxx::D3DXMESH_MANAGED, nullptr,
                                                                        &allocator, nullptr, &root, &controller);
        // The clock is read before the result is checked and before anything is torn down, so
        // releasing the tree is not timed.
        loadTimes.push_back(seconds(std::chrono::steady_clock::now() - start));
        loadPeak = std::max(loadPeak, heapPeak - before);
        if (plat::failed(result)) {
            std::fprintf(stderr, "bench_xfile_parse: the model does not load (%d)\n", result);
            return 1;
        }
        // Relies on the generated model having its mesh on the root frame itself.
        const plat::gfxx::Mesh* mesh = root->pMeshContainer->MeshData.pMesh;
        vertices = mesh->getNumVertices();
        faces = mesh->getNumFaces();
        // Both have to be given back in each run; otherwise the next run would start with the old
        // tree still on the heap.
        controller->release();
        allocator.destroyTree(root);
    }
    std::filesystem::remove(path);

    rusage usage{};
    // Linux reports ru_maxrss in kilobytes, hence the division by 1e3 for megabytes. It is the
    // high-water mark of the whole process, so it also covers the text and cannot be split between
    // the two measurements.
    getrusage(RUSAGE_SELF, &usage);
    std::printf("bench_xfile_parse: skinned text model, %u vertices, %u triangles, %u bones, %.2f MB of text\n", vertices,
                faces, BONES, static_cast<double>(text.size()) / 1e6);
    std::printf("  parse only:        median %.2f ms of %d runs, peak heap %.2f MB\n", median(parseTimes) * 1e3, RUNS,
                static_cast<double>(parsePeak) / 1e6);
    std::printf("  whole load (file): median %.2f ms of %d runs, peak heap %.2f MB\n", median(loadTimes) * 1e3, RUNS,
                static_cast<double>(loadPeak) / 1e6);
    std::printf("  process peak resident set: %.2f MB\n", static_cast<double>(usage.ru_maxrss) / 1e3);
    return 0;
}
