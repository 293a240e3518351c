/*
 * Writes a text model of a flat skinned grid whose size and bone count the caller chooses. The
 * text is appended in file order: a chain of nested bone frames, the mesh with its materials and
 * skin weights, then an animation for each bone. Vertices run row by row, so v % across is the
 * column and v / across the row. Columns, rows and bones must all be at least 1, because the
 * positions divide by them.
 */
#include "skinned_grid_model.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace xtest {

namespace {

// Formatted text beyond 511 characters would be cut off, so each call must stay below that.
void add(std::string& out, const char* format, ...)
{
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    out += line;
}

// Items are parted by commas and the last one closes the list: three items get ",", "," and ";".
const char* separator(std::size_t i, std::size_t count) { return i + 1 == count ? ";" : ","; }

}  // namespace

std::string skinnedGridModel(std::uint32_t columns, std::uint32_t rows, std::uint32_t bones)
{
    const std::uint32_t across = columns + 1;
    // Widened before multiplying so that a large grid doesn't wrap at 32 bits. A grid of 2 by 1
    // cells has 3 * 2 = 6 vertices.
    const std::size_t vertices = std::size_t{across} * (rows + 1);
    const std::size_t faces = std::size_t{columns} * rows;
    const float boneStep = 1.0f / static_cast<float>(bones);
    std::string out = "xof 0303txt 0032\nAnimTicksPerSecond { 125; }\nFrame Root {\n";
    out += " FrameTransformMatrix { 1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;; }\n";
    // Each frame is left open so the next one nests inside it, and the loop below closes them all.
    // With 4 bones each child sits 0.25 above its parent, which puts the last at 0.75.
    for (std::uint32_t b = 0; b < bones; ++b) {
        add(out, " Frame Bone%u { FrameTransformMatrix { 1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,%.6f,0.0,1.0;; }\n",
            b, b == 0 ? 0.0f : boneStep);
    }
    for (std::uint32_t b = 0; b < bones; ++b) out += " }\n";

    out += " Mesh Grid {\n";
    add(out, "  %zu;\n", vertices);
    for (std::size_t v = 0; v < vertices; ++v) {
        add(out, "  %.6f;%.6f;0.000000;%s\n", static_cast<float>(v % across) / static_cast<float>(columns),
            static_cast<float>(v / across) / static_cast<float>(rows), v + 1 == vertices ? ";" : ",");
    }
    add(out, "  %zu;\n", faces);
    for (std::size_t f = 0; f < faces; ++f) {
        // The cell's first corner. With 2 columns, face 3 is in row 1, column 1, so v = 1 * 3 + 1
        // = 4 and the corners are 4, 7, 8 and 5.
        const std::size_t v = (f / columns) * across + f % columns;
        add(out, "  4;%zu,%zu,%zu,%zu;%s\n", v, v + across, v + across + 1, v + 1, separator(f, faces));
    }
    add(out, "  MeshNormals {\n   1;\n   0.0;0.0;-1.0;;\n   %zu;\n", faces);
    for (std::size_t f = 0; f < faces; ++f) add(out, "   4;0,0,0,0;%s\n", separator(f, faces));
    add(out, "  }\n  MeshTextureCoords {\n   %zu;\n", vertices);
    for (std::size_t v = 0; v < vertices; ++v) {
        add(out, "   %.6f;%.6f;%s\n", static_cast<float>(v % across) / static_cast<float>(columns),
            1.0f - static_cast<float>(v / across) / static_cast<float>(rows), v + 1 == vertices ? ";" : ",");
    }
    add(out, "  }\n  MeshMaterialList {\n   3;\n   %zu;\n", faces);
    // Splits the columns into three bands: with 6 columns, 0 and 1 get material 0, 2 and 3 get 1,
    // and 4 and 5 get 2.
    for (std::size_t f = 0; f < faces; ++f) add(out, "   %zu%s\n", (f % columns) * 3 / columns, separator(f, faces));
    for (int m = 0; m < 3; ++m) {
        add(out, "   Material { %.1f;0.5;0.5;1.0;; 4.0; 0.2;0.2;0.2;; 0.0;0.0;0.0;; TextureFilename { \"band%d.tga\"; } }\n",
            0.3 * m, m);
    }
    add(out, "  }\n  XSkinMeshHeader { 2; 6; %u; }\n", bones);

    // Each vertex belongs to the bone below its height and the one above.
    std::vector<std::vector<std::pair<std::size_t, float>>> byBone(bones);
    for (std::size_t v = 0; v < vertices; ++v) {
        // Scaled so that the top row lands on the last bone. Halfway up with 4 bones gives 1.5, so
        // bones 1 and 2 get 0.5 each.
        const float height = static_cast<float>(v / across) / static_cast<float>(rows) * static_cast<float>(bones - 1);
        const auto low = std::min(static_cast<std::uint32_t>(height), bones - 1);
        const float upper = height - static_cast<float>(low);
        byBone[low].emplace_back(v, 1.0f - upper);
        // The top row has no bone above it and an upper share of 0, so it gets a single full
        // weight. Otherwise the two shares add up to 1.
        if (upper > 0.0f && low + 1 < bones) byBone[low + 1].emplace_back(v, upper);
    }
    for (std::uint32_t b = 0; b < bones; ++b) {
        // With few rows a bone can end up with no vertices; it is still written, with a count of
        // 0.
        add(out, "  SkinWeights {\n   \"Bone%u\";\n   %zu;\n", b, byBone[b].size());
        for (std::size_t i = 0; i < byBone[b].size(); ++i) add(out, "   %zu%s\n", byBone[b][i].first, separator(i, byBone[b].size()));
        for (std::size_t i = 0; i < byBone[b].size(); ++i) add(out, "   %.6f%s\n", byBone[b][i].second, separator(i, byBone[b].size()));
        // Undoes the bone's rest height: with 4 bones, bone 2 stands at 0.5 and gets -0.5.
        add(out, "   1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,%.6f,0.0,1.0;;\n  }\n", -boneStep * static_cast<float>(b));
    }
    out += " }\n}\nAnimationSet Sway {\n";
    for (std::uint32_t b = 0; b < bones; ++b) {
        // Keys are written w first. The middle one is a 10 degree turn about z, as cos 5° =
        // 0.996195 and sin 5° = 0.087156, and the last returns to rest.
        add(out, " Animation { {Bone%u}\n  AnimationKey { 0; 3; 0;4;1.0,0.0,0.0,0.0;;, 30;4;0.996195,0.0,0.0,0.087156;;, "
                 "60;4;1.0,0.0,0.0,0.0;;; }\n", b);
        // Both position keys repeat the rest offset, so only the rotation moves the bone.
        add(out, "  AnimationKey { 2; 2; 0;3;0.0,%.6f,0.0;;, 60;3;0.0,%.6f,0.0;;; }\n }\n", b == 0 ? 0.0f : boneStep,
            b == 0 ? 0.0f : boneStep);
    }
    out += "}\n";
    return out;
}

}  // namespace xtest
