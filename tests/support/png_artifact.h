#pragma once

#include <stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

#include "test_paths.h"

// Writes RGBA rows (from the top) as a PNG into the artefact folder; the
// path, or an empty string when it could not be written.
inline std::string savePngArtifact(const std::string& name, std::uint32_t width, std::uint32_t height,
                                   const std::vector<std::uint8_t>& rgba)
{
    const std::string path = artifactDir() + "/" + name;
    const int ok = stbi_write_png(path.c_str(), static_cast<int>(width), static_cast<int>(height), 4, rgba.data(),
                                  static_cast<int>(width * 4));
    return ok != 0 ? path : std::string();
}
