#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/fake/temp_dir.h"

// The readers take paths: each input is written to the same file of a
// folder made once for the run, under the name the game's file would have.
class FuzzInputFile {
public:
    explicit FuzzInputFile(std::string name);
    // The path of the file, now holding exactly these bytes.
    const std::string& write(const std::uint8_t* data, std::size_t size);

private:
    plat::fake::TempDir dir_;
    std::string path_;
};

// The little-endian 32-bit field at `p` of an input.
std::uint32_t inputField32(const std::uint8_t* p);

// A broken promise of the reader: stops the run as a crash, so the input
// is kept.
void fuzzCheck(bool holds, const char* what);
