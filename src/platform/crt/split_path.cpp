/*
 * Takes the drive and directory off the front, then the extension off the end, each step working
 * on what the last one left.
 */
#include "platform/crt/split_path.h"

namespace plat::crt {

SplitPath splitPath(std::string_view path)
{
    SplitPath out;
    if (path.size() >= 2 && path[1] == ':') {
        out.drive = std::string(path.substr(0, 2));
        path.remove_prefix(2);
    }
    const std::size_t lastSeparator = path.find_last_of("/\\");
    if (lastSeparator != std::string_view::npos) {
        out.dir = std::string(path.substr(0, lastSeparator + 1));
        path.remove_prefix(lastSeparator + 1);
    }
    // The directory is already gone, so a dot in a folder name starts no extension: "a.b/c" has
    // none, and ".cfg" is all extension with an empty name.
    const std::size_t dot = path.find_last_of('.');
    if (dot != std::string_view::npos) {
        out.ext = std::string(path.substr(dot));
        path = path.substr(0, dot);
    }
    out.name = std::string(path);
    return out;
}

}  // namespace plat::crt
