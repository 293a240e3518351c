/*
 * Turns a model file, from disk or from memory, into a frame tree and, on request, an animation
 * controller. The path version only gathers bytes; the in-memory version parses them into a
 * document, builds frames through the caller's allocator, then binds animation to the finished
 * root. Outputs are cleared first, and the root is handed over only after the last stage succeeds.
 */
#include "platform/gfxx/hierarchy_loader.h"

#include <cstdio>
#include <span>
#include <vector>

#include "platform/fs/path_lookup.h"
#include "platform/gfxx/animation_controller.h"
#include "platform/gfxx/frame.h"
#include "platform/gfxx/xfile/animation_builder.h"
#include "platform/gfxx/xfile/hierarchy_builder.h"
#include "platform/gfxx/xfile/x_parser.h"

namespace plat::gfxx {

namespace {

bool readWholeFile(const char* filename, std::vector<std::uint8_t>& bytes)
{
    std::FILE* file = fs::openFile(filename, "rb");
    if (file == nullptr) return false;
    // The size is only a hint for reserving memory once; the loop below reads until nothing more
    // comes, so a wrong or unknown size does no harm.
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
        std::fseek(file, 0, SEEK_SET);
    }
    std::uint8_t chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    // fread returns 0 both at the end and on an error, so only ferror tells a complete read from a
    // broken one.
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

}  // namespace

Result loadMeshHierarchyFromXInMemory(const void* memory, std::size_t size, std::uint32_t meshOptions,
                                      gfx::Device* device, AllocateHierarchy* allocator,
                                      LoadUserData* /*userDataLoader*/, Frame** frameHierarchy,
                                      AnimationController** animController)
{
    if (frameHierarchy != nullptr) *frameHierarchy = nullptr;
    if (animController != nullptr) *animController = nullptr;
    // A null pointer is accepted with size 0, because data() of an empty file's vector may be
    // null; the parser then judges the empty input.
    if (allocator == nullptr || frameHierarchy == nullptr || (memory == nullptr && size > 0)) return INVALID_CALL;

    xfile::ParsedDocument document;
    const std::span<const std::uint8_t> bytes(static_cast<const std::uint8_t*>(memory), size);
    Result result = xfile::parseXFile(bytes, document);
    if (failed(result)) return result;

    Frame* root = nullptr;
    result = xfile::buildHierarchy(document, meshOptions, device, *allocator, &root);
    if (failed(result)) return result;

    if (animController != nullptr && !document.animationSets.empty()) {
        result = xfile::buildAnimationController(document, root, animController);
        // The frames were made by the caller's allocator, so they must go back through its
        // callbacks.
        if (failed(result)) {
            xfile::destroyHierarchy(root, *allocator);
            return result;
        }
    }
    *frameHierarchy = root;
    return OK;
}

Result loadMeshHierarchyFromX(const char* filename, std::uint32_t meshOptions, gfx::Device* device,
                              AllocateHierarchy* allocator, LoadUserData* userDataLoader, Frame** frameHierarchy,
                              AnimationController** animController)
{
    // Cleared here as well, because the returns below can come before the in-memory version is
    // reached.
    if (frameHierarchy != nullptr) *frameHierarchy = nullptr;
    if (animController != nullptr) *animController = nullptr;
    if (filename == nullptr || allocator == nullptr || frameHierarchy == nullptr) return INVALID_CALL;
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(filename, bytes)) return NOT_AVAILABLE;
    return loadMeshHierarchyFromXInMemory(bytes.data(), bytes.size(), meshOptions, device, allocator, userDataLoader,
                                          frameHierarchy, animController);
}

}  // namespace plat::gfxx
