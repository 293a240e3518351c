#pragma once

#include <string>
#include <string_view>

namespace plat::crt {

// A path cut the way the run-time cuts it: drive ("C:"), directory with its
// trailing separator, file name, and extension with its dot.
struct SplitPath {
    std::string drive;
    std::string dir;
    std::string name;
    std::string ext;
};

SplitPath splitPath(std::string_view path);

}  // namespace plat::crt
