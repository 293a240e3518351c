#pragma once

#include <string>
#include <string_view>

namespace plat::fake {

// A fresh folder for one test's files, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // Path of `relative` inside the folder (separators as given).
    std::string file(std::string_view relative) const;
    // Writes bytes to `relative`, making its folders.
    void write(std::string_view relative, std::string_view bytes) const;

private:
    std::string path_;
};

}  // namespace plat::fake
