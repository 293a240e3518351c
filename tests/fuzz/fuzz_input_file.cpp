/*
 * Puts each fuzz input on disk for readers that take a path, and turns a failed write or check
 * into an abort that the fuzzer sees as a crash.
 */
#include "fuzz_input_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

FuzzInputFile::FuzzInputFile(std::string name) : path_(dir_.file(name))
{
    // The name may contain folders, as in "material/option", and fopen creates none.
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
}

const std::string& FuzzInputFile::write(const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    // An empty input skips fwrite and leaves an empty file.
    if (file == nullptr || (size != 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", path_.c_str());
        std::abort();
    }
    return path_;
}

std::uint32_t inputField32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void fuzzCheck(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}
