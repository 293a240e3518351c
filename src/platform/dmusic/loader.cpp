/*
 * Turns a WAVE image into a segment by two routes: a memory block described by the caller, or a
 * file read whole. Both end in segmentFrom, which parses the image and makes the segment. Null or
 * empty arguments give INVALID_CALL, classes or interfaces not offered NOT_AVAILABLE, unreadable
 * files FAIL and unparsable bytes INVALID_DATA. The out pointer is written on success alone.
 */
#include "platform/dmusic/loader.h"

#include <cstdio>
#include <optional>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/fs/path_lookup.h"

namespace plat::dmusic {

namespace {

bool segmentClass(Guid klass) { return klass == CLSID_DirectMusicSegment || klass == GUID_DirectMusicAllTypes; }

std::optional<std::vector<std::uint8_t>> readWhole(const std::string& path)
{
    std::FILE* file = fs::openFile(path, "rb");
    if (file == nullptr) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[16384];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    // fread returns 0 at the end of the file and on an error alike, so ferror has to tell them
    // apart before the file is closed. An empty file yields an empty vector, which parseWave then
    // turns down.
    const bool failedRead = std::ferror(file) != 0;
    std::fclose(file);
    if (failedRead) return std::nullopt;
    return bytes;
}

}  // namespace

Result Loader::setSearchDirectory(Guid klass, const char* path, bool)
{
    if (path == nullptr) return INVALID_CALL;
    if (!segmentClass(klass)) return NOT_AVAILABLE;
    const auto found = fs::resolvePath(path);
    std::error_code ec;
    // The error_code form reports trouble without throwing. On failure the earlier search folder
    // stays in force.
    if (!found || !std::filesystem::is_directory(*found, ec)) return FAIL;
    searchDirectory_ = *found;
    return OK;
}

Result Loader::getObject(const ObjectDesc* desc, Guid iid, Segment** out)
{
    if (desc == nullptr || out == nullptr) return INVALID_CALL;
    const std::uint32_t needed = DMUS_OBJ_CLASS | DMUS_OBJ_MEMORY;
    // Both bits must be set; a plain non-zero test would accept a descriptor with just one of
    // them.
    if ((desc->validData & needed) != needed || desc->guidClass != CLSID_DirectMusicSegment ||
        iid != IID_IDirectMusicSegment8)
        return NOT_AVAILABLE;
    // The sign is tested before the cast, which would turn -1 into a huge size.
    if (desc->memData == nullptr || desc->memLength <= 0) return INVALID_CALL;
    return segmentFrom(desc->memData, static_cast<std::size_t>(desc->memLength), out);
}

Result Loader::loadObjectFromFile(Guid klass, Guid iid, const char* path, Segment** out)
{
    if (path == nullptr || out == nullptr) return INVALID_CALL;
    if (klass != CLSID_DirectMusicSegment || iid != IID_IDirectMusicSegment8) return NOT_AVAILABLE;
    std::string name = fs::normalizeSeparators(path);
    // With the folder "/music", "a.wav" becomes "/music/a.wav", while a name with a leading slash
    // is used as it is.
    if (!searchDirectory_.empty() && !name.starts_with('/')) name = searchDirectory_ + "/" + name;
    const auto bytes = readWhole(name);
    if (!bytes) return FAIL;
    return segmentFrom(bytes->data(), bytes->size(), out);
}

Segment* Loader::makeSegment(std::shared_ptr<const Wave> wave) { return new Segment(std::move(wave)); }

Result Loader::segmentFrom(const std::uint8_t* image, std::size_t size, Segment** out)
{
    auto wave = parseWave(image, size);
    if (!wave) return INVALID_DATA;
    *out = makeSegment(std::make_shared<const Wave>(std::move(*wave)));
    return OK;
}

}  // namespace plat::dmusic
