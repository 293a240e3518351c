/*
 * Builds the text of small models by joining strings: mesh() and animationSet() turn their
 * structures into blocks, frame() wraps whatever text it is given, and file() puts the header in
 * front. Blocks nest as strings, so a caller works from the inside out, with the meshes made
 * before the frames that hold them. Indices and bone names are written as given, without a check.
 */
#include "x_model_files.h"

#include <cstdio>

namespace xmodel {

namespace {

std::string number(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

// Sixteen numbers row by row for row vectors, so the offsets stand in the fourth row.
std::string translationMatrix(float x, float y, float z)
{
    return "1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, " + number(x) + "," + number(y) + "," + number(z) +
           ",1.0;;";
}

// Puts `between` after each item but the last, which gets `last`: 1 and 2 with "," and ";" give
// "1,2;". An empty list gives an empty string, without `last`.
template <typename T, typename Write>
std::string list(const std::vector<T>& items, Write write, const char* between, const char* last)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += write(items[i]) + (i + 1 == items.size() ? last : between);
    return out;
}

// Corner count first, then the indices: a face of 0, 1, 2 becomes "3;0,1,2;".
std::string faceText(const std::vector<std::uint32_t>& face)
{
    return std::to_string(face.size()) + ";" +
           list(face, [](std::uint32_t v) { return std::to_string(v); }, ",", ";");
}

std::string materialText(std::size_t i, const std::string& texture)
{
    std::string out = "Material { " + number(0.1f * static_cast<float>(i + 1)) + ";0.5;0.25;1.0;; 4.0; 0.1;0.1;0.1;; 0.0;0.0;0.0;;";
    if (!texture.empty()) out += " TextureFilename { \"" + texture + "\"; }";
    return out + " }\n";
}

}  // namespace

std::string mesh(const MeshShape& shape)
{
    std::string out = "Mesh " + shape.name + " {\n " + std::to_string(shape.positions.size()) + ";\n ";
    out += list(shape.positions, [](const plat::gfx::Vector3& p) { return number(p.x) + ";" + number(p.y) + ";" + number(p.z) + ";"; },
                ",", ";\n");
    out += " " + std::to_string(shape.faces.size()) + ";\n " + list(shape.faces, faceText, ",", ";\n");
    if (shape.normals) {
        out += " MeshNormals { 1; 0.0;0.0;-1.0;; " + std::to_string(shape.faces.size()) + "; ";
        // The normals repeat the face list with the same corner counts, but each corner points at
        // the one normal, index 0.
        out += list(shape.faces, [](const std::vector<std::uint32_t>& face) {
            return faceText(std::vector<std::uint32_t>(face.size(), 0));
        }, ",", ";");
        out += " }\n";
    }
    // Faces without an entry get material 0 and surplus entries are dropped, so the count written
    // equals the number of faces.
    std::vector<std::uint32_t> materials = shape.faceMaterials;
    materials.resize(shape.faces.size(), 0);
    out += " MeshMaterialList { " + std::to_string(shape.textures.size()) + "; " + std::to_string(materials.size()) + "; ";
    out += list(materials, [](std::uint32_t m) { return std::to_string(m); }, ",", ";");
    out += "\n";
    for (std::size_t i = 0; i < shape.textures.size(); ++i) out += "  " + materialText(i, shape.textures[i]);
    out += " }\n";
    for (const Weights& w : shape.skin) {
        out += " SkinWeights { \"" + w.bone + "\"; " + std::to_string(w.vertices.size()) + "; ";
        out += list(w.vertices, [](std::uint32_t v) { return std::to_string(v); }, ",", ";");
        // Weights pair with the vertices by position and only the vertex count is written, so both
        // lists must be equally long.
        out += " " + list(w.weights, number, ",", ";") + " " + translationMatrix(0.0f, w.offsetY, 0.0f) + " }\n";
    }
    return out + "}\n";
}

std::string frame(const std::string& name, float y, const std::string& inside)
{
    return "Frame " + name + " {\n FrameTransformMatrix { " + translationMatrix(0.0f, y, 0.0f) + " }\n" + inside + "}\n";
}

std::string animationSet(const std::string& name, const std::vector<Track>& tracks)
{
    std::string out = "AnimationSet " + name + " {\n";
    for (const Track& track : tracks) {
        out += " Animation { {" + track.frame + "} AnimationKey { 2; " + std::to_string(track.keys.size()) + "; ";
        // Key type 2 is a translation, hence 3 values a key: tick 5 at (0, 1, 0) becomes
        // "5;3;0.000000,1.000000,0.000000;;".
        out += list(track.keys, [](const std::pair<int, plat::gfx::Vector3>& key) {
            return std::to_string(key.first) + ";3;" + number(key.second.x) + "," + number(key.second.y) + "," +
                   number(key.second.z) + ";;";
        }, ",", ";");
        out += " } }\n";
    }
    return out + "}\n";
}

std::string file(const std::string& body) { return "xof 0303txt 0032\nAnimTicksPerSecond { 125; }\n" + body; }

MeshShape triangleRow(const std::string& name, std::uint32_t count)
{
    MeshShape shape;
    shape.name = name;
    // Triangle t starts at x = 2t and is 1 wide, so neighbours never touch: triangle 1 uses
    // vertices 3, 4, 5 and spans x = 2 to 3.
    for (std::uint32_t t = 0; t < count; ++t) {
        const float x = static_cast<float>(t) * 2.0f;
        shape.positions.insert(shape.positions.end(), {{x, 0.0f, 0.0f}, {x, 1.0f, 0.0f}, {x + 1.0f, 0.0f, 0.0f}});
        shape.faces.push_back({3 * t, 3 * t + 1, 3 * t + 2});
    }
    return shape;
}

}  // namespace xmodel
