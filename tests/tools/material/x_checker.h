#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

// A small reader of the text .x files the generator writes, enough to check
// them: every data object with its values (numbers and strings in order,
// separators dropped), references and nested objects.
struct XObject {
    std::string type;
    std::string name;
    std::vector<std::string> values;
    std::vector<std::string> references;
    std::vector<XObject> children;

    std::vector<const XObject*> all(const std::string& childType) const;
    const XObject* first(const std::string& childType) const;
    double number(std::size_t index) const;
};

struct XFile {
    std::string header;
    std::vector<XObject> objects;
    std::string error;          // empty when the text parsed
    bool numbersFinite = true;  // every number read whole and finite

    std::vector<const XObject*> find(const std::string& type) const;  // anywhere, file order
};

XFile parseXFile(const std::string& text);

// The parts the checks use, read from the objects.
struct XMesh {
    std::size_t vertices = 0;
    std::vector<double> positions;  // x, y, z per vertex
    std::vector<std::array<long, 3>> faces;
    std::size_t normals = 0;
    std::size_t textureCoords = 0;
    std::vector<long> faceMaterials;
    std::vector<std::string> textures;  // per material, empty when none
    struct Skin {
        std::string bone;
        std::vector<long> indices;
        std::vector<double> weights;
    };
    std::vector<Skin> skins;
};
XMesh readMesh(const XObject& mesh);

struct XAnimation {
    std::string frame;
    long keyType = -1;
    std::vector<long> ticks;
    std::vector<std::vector<double>> keys;
};
std::vector<XAnimation> readAnimations(const XFile& file);
// Names of every frame, in file order.
std::vector<std::string> frameNames(const XFile& file);
// Each frame's world matrix at an animation tick: its key at that tick (or
// its own matrix when it has no animation) times its parents' (row vectors,
// translation in the last row).
std::map<std::string, std::array<double, 16>> frameMatricesAt(const XFile& file, long tick);
// Where each frame's origin is at an animation tick.
std::map<std::string, std::array<double, 3>> framePositionsAt(const XFile& file, long tick);
