/*
 * Finds files for paths written with either separator or in another letter case than the disk's.
 * resolvePath tries the path as written, then walks it component by component; fileExists and
 * read-only openFile go through it. Nothing is cached, so each call sees the disk as it is then.
 */
#include "platform/fs/path_lookup.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace plat::fs {

namespace {

namespace stdfs = std::filesystem;

// Folds A to Z alone, whatever the locale; other bytes, such as those of accented UTF-8 letters,
// must match exactly.
bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool exists(const std::string& path)
{
    // An error while looking counts as not existing instead of throwing.
    std::error_code ec;
    return stdfs::exists(path, ec);
}

std::vector<std::string> components(std::string_view path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        // Empty components are dropped: "/a//b/" gives "a" and "b". The leading slash is lost too,
        // so resolvePath puts it back.
        if (end > start) parts.emplace_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// The entry of `folder` whose name matches `name` ignoring case; the
// alphabetically first one when several do, so the choice is stable.
std::optional<std::string> findEntry(const std::string& folder, const std::string& name)
{
    std::error_code ec;
    std::optional<std::string> best;
    // An empty folder stands for the current directory. A listing error ends the loop, and a match
    // found before it is still returned.
    for (stdfs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (sameIgnoringCase(candidate, name) && (!best || candidate < *best)) best = candidate;
    }
    return best;
}

}  // namespace

std::string normalizeSeparators(std::string_view path)
{
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::optional<std::string> resolvePath(std::string_view path)
{
    const std::string normal = normalizeSeparators(path);
    if (normal.empty()) return std::nullopt;
    if (exists(normal)) return normal;

    // With data/a.txt on disk, "Data\A.TXT" first finds "data" by listing the current directory,
    // then "a.txt" by listing "data", and gives "data/a.txt".
    std::string resolved = normal.front() == '/' ? "/" : "";
    for (const std::string& part : components(normal)) {
        const std::string folder = resolved;
        std::string next = folder.empty() || folder.back() == '/' ? folder + part : folder + "/" + part;
        // Directory listings leave out "." and "..", so findEntry could not match them; they are
        // taken as they stand.
        if (part == "." || part == ".." || exists(next)) {
            resolved = next;
            continue;
        }
        const auto entry = findEntry(folder, part);
        if (!entry) return std::nullopt;
        resolved = folder.empty() || folder.back() == '/' ? folder + *entry : folder + "/" + *entry;
    }
    return resolved;
}

std::FILE* openFile(std::string_view path, const char* mode)
{
    if (mode == nullptr) return nullptr;
    // A '+' counts as writing, so "r+" skips the search and needs the exact case.
    const bool reading = std::strchr(mode, 'r') != nullptr && std::strchr(mode, '+') == nullptr;
    if (!reading) return std::fopen(normalizeSeparators(path).c_str(), mode);
    const auto found = resolvePath(path);
    if (!found) return nullptr;
    std::error_code ec;
    // Some C libraries open a directory for reading and fail only at the first read, so it is
    // refused here.
    if (stdfs::is_directory(*found, ec)) return nullptr;
    return std::fopen(found->c_str(), mode);
}

bool fileExists(std::string_view path)
{
    const auto found = resolvePath(path);
    std::error_code ec;
    return found && stdfs::is_regular_file(*found, ec);
}

std::string currentDirectory()
{
    std::error_code ec;
    // Gives an empty string when the directory cannot be determined.
    return stdfs::current_path(ec).string();
}

}  // namespace plat::fs
