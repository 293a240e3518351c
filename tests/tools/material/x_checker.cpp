/*
 * Turns the text of a .x file into a tree of objects and reads meshes, animations and frame
 * matrices out of it. The parser drops separators and keeps values as text in file order, so the
 * readers find counts and lists purely by position. readMesh and readAnimations walk those
 * positions, and frameMatricesAt combines the animation keys with the frame tree. find, first and
 * all hand out pointers into the parsed tree, so the XFile must outlive them and stay unchanged.
 * After a failed parse, error gives the reason and the objects finished before it remain.
 */
#include "x_checker.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

// Recursive descent with one cursor, at_, that moves only forward. The text is held by reference,
// so the string must live until parse() returns; error_ and numbersFinite_ are not reset, so one
// Parser serves one parse.
class Parser {
public:
    explicit Parser(const std::string& text) : text_(text) {}

    XFile parse()
    {
        XFile file;
        const std::size_t eol = text_.find('\n');
        file.header = text_.substr(0, eol);
        // The header line is stepped over so that its words are not taken for an object. Without a
        // newline the whole text is the header and no objects follow.
        at_ = eol == std::string::npos ? text_.size() : eol + 1;
        while (true) {
            skip();
            if (at_ >= text_.size()) break;
            XObject object;
            // The first bad object ends the parse. It is dropped together with the children it had
            // already read.
            if (!readObject(object)) {
                file.error = error_.empty() ? "bad object" : error_;
                break;
            }
            file.objects.push_back(std::move(object));
        }
        file.numbersFinite = numbersFinite_;
        return file;
    }

private:
    void skip()
    {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            // Treating ',' and ';' as blanks is what flattens "3;0,1,2;" into the values 3, 0, 1,
            // 2. The cast matters because isspace is undefined for negative char values.
            if (std::isspace(static_cast<unsigned char>(c)) || c == ',' || c == ';') {
                ++at_;
            } else if (c == '/' && at_ + 1 < text_.size() && text_[at_ + 1] == '/') {
                while (at_ < text_.size() && text_[at_] != '\n') ++at_;
            } else {
                break;
            }
        }
    }

    std::string word()
    {
        const std::size_t start = at_;
        // Signs and dots count as word characters so that "-0.5" and "1e-05" each stay one word.
        // The result is empty when the cursor stands on anything else, which callers must check
        // before relying on progress.
        while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_' ||
                                      text_[at_] == '.' || text_[at_] == '-' || text_[at_] == '+'))
            ++at_;
        return text_.substr(start, at_ - start);
    }

    bool readObject(XObject& object)
    {
        object.type = word();
        if (object.type.empty()) {
            error_ = "expected an object at " + std::to_string(at_);
            return false;
        }
        skip();
        // The name is optional: "Frame Root {" has one, "MeshNormals {" goes straight to the brace
        // and leaves name empty.
        if (at_ < text_.size() && text_[at_] != '{') {
            object.name = word();
            skip();
        }
        if (at_ >= text_.size() || text_[at_] != '{') {
            error_ = "expected { after " + object.type;
            return false;
        }
        ++at_;
        while (true) {
            skip();
            if (at_ >= text_.size()) {
                error_ = "unclosed " + object.type;
                return false;
            }
            const char c = text_[at_];
            if (c == '}') {
                ++at_;
                return true;
            }
            // A brace with no type before it is a reference to an object by name, as in "{ Root
            // }". It holds one word, and anything else before the closing brace is an error.
            if (c == '{') {
                ++at_;
                skip();
                object.references.push_back(word());
                skip();
                if (at_ >= text_.size() || text_[at_] != '}') {
                    error_ = "bad reference";
                    return false;
                }
                ++at_;
            } else if (c == '"') {
                // A string runs to the next quote with no escapes, and separators inside it are
                // kept.
                const std::size_t end = text_.find('"', at_ + 1);
                if (end == std::string::npos) {
                    error_ = "unclosed string";
                    return false;
                }
                object.values.push_back(text_.substr(at_ + 1, end - at_ - 1));
                at_ = end + 1;
            } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.') {
                object.values.push_back(word());
                char* end = nullptr;
                const double v = std::strtod(object.values.back().c_str(), &end);
                // A malformed number is not a parse error: its text stays in values, so later
                // positions do not shift, and just the flag drops. "1.5x" fails because strtod
                // stops at the x, "1e999" because it overflows to infinity.
                if (end == nullptr || *end != '\0' || !std::isfinite(v)) numbersFinite_ = false;
            } else {
                // Anything else must start a nested object. A stray character such as ')' gives an
                // empty type there and fails, so this loop cannot spin in place.
                XObject child;
                if (!readObject(child)) return false;
                object.children.push_back(std::move(child));
            }
        }
    }

    const std::string& text_;
    std::size_t at_ = 0;
    std::string error_;
    bool numbersFinite_ = true;
};

// Depth first, parent before children, which gives file order. The search goes on below a match,
// so frames nested in frames are found too.
void collect(const XObject& object, const std::string& type, std::vector<const XObject*>& out)
{
    if (object.type == type) out.push_back(&object);
    for (const XObject& child : object.children) collect(child, type, out);
}

}  // namespace

std::vector<const XObject*> XObject::all(const std::string& childType) const
{
    std::vector<const XObject*> out;
    for (const XObject& child : children)
        if (child.type == childType) out.push_back(&child);
    return out;
}

// Looks at direct children only, where XFile::find goes down the whole tree; null when none has
// the type.
const XObject* XObject::first(const std::string& childType) const
{
    for (const XObject& child : children)
        if (child.type == childType) return &child;
    return nullptr;
}

// Gives 0.0 for an index past the end or text that is not wholly a number. A missing count
// therefore reads as zero and the loops built on it do not run.
double XObject::number(std::size_t index) const
{
    if (index >= values.size()) return 0.0;
    char* end = nullptr;
    const double v = std::strtod(values[index].c_str(), &end);
    return end != nullptr && *end == '\0' ? v : 0.0;
}

std::vector<const XObject*> XFile::find(const std::string& type) const
{
    std::vector<const XObject*> out;
    for (const XObject& object : objects) collect(object, type, out);
    return out;
}

XFile parseXFile(const std::string& text) { return Parser(text).parse(); }

XMesh readMesh(const XObject& mesh)
{
    XMesh m;
    // k walks the flat list: vertex count, three numbers per vertex, face count, then a corner
    // count and its indices per face. With 3 vertices the positions are values 1 to 9, the face
    // count is value 10 and the first face starts at 11.
    std::size_t k = 0;
    m.vertices = static_cast<std::size_t>(mesh.number(k++));
    for (std::size_t i = 0; i < m.vertices * 3; ++i) m.positions.push_back(mesh.number(k++));
    const auto faces = static_cast<std::size_t>(mesh.number(k++));
    for (std::size_t f = 0; f < faces; ++f) {
        const long corners = static_cast<long>(mesh.number(k++));
        std::array<long, 3> face{-1, -1, -1};
        for (long c = 0; c < corners; ++c) {
            const long index = static_cast<long>(mesh.number(k++));
            // A face without exactly three corners is stored as -1, -1, -1, yet all its indices
            // are still consumed, or k would be out of step for the faces after it.
            if (c < 3) face[static_cast<std::size_t>(c)] = corners == 3 ? index : -1;
        }
        m.faces.push_back(face);
    }
    if (const XObject* normals = mesh.first("MeshNormals")) m.normals = static_cast<std::size_t>(normals->number(0));
    if (const XObject* coords = mesh.first("MeshTextureCoords")) m.textureCoords = static_cast<std::size_t>(coords->number(0));
    if (const XObject* list = mesh.first("MeshMaterialList")) {
        // Value 0 of the list is skipped; value 1 is the number of faces and the material indices
        // start at value 2.
        const auto count = static_cast<std::size_t>(list->number(1));
        for (std::size_t f = 0; f < count; ++f) m.faceMaterials.push_back(static_cast<long>(list->number(2 + f)));
        for (const XObject* material : list->all("Material")) {
            const XObject* texture = material->first("TextureFilename");
            m.textures.push_back(texture != nullptr && !texture->values.empty() ? texture->values[0] : "");
        }
    }
    for (const XObject* skin : mesh.all("SkinWeights")) {
        XMesh::Skin s;
        s.bone = skin->values.empty() ? "" : skin->values[0];
        // After the bone name come n, then n indices, then n weights. With n = 2 the indices are
        // values 2 and 3 and the weights 4 and 5; what follows is not read.
        const auto n = static_cast<std::size_t>(skin->number(1));
        for (std::size_t i = 0; i < n; ++i) s.indices.push_back(static_cast<long>(skin->number(2 + i)));
        for (std::size_t i = 0; i < n; ++i) s.weights.push_back(skin->number(2 + n + i));
        m.skins.push_back(std::move(s));
    }
    return m;
}

std::vector<XAnimation> readAnimations(const XFile& file)
{
    std::vector<XAnimation> out;
    for (const XObject* animation : file.find("Animation")) {
        XAnimation a;
        a.frame = animation->references.empty() ? "" : animation->references[0];
        if (const XObject* key = animation->first("AnimationKey")) {
            a.keyType = static_cast<long>(key->number(0));
            const auto n = static_cast<std::size_t>(key->number(1));
            // Each key is a tick, a value count and that many values. With 16 values the first key
            // has its tick at 2, its count at 3 and its matrix at 4 to 19, so the next tick is at
            // 20.
            std::size_t k = 2;
            for (std::size_t i = 0; i < n; ++i) {
                a.ticks.push_back(static_cast<long>(key->number(k++)));
                const auto values = static_cast<std::size_t>(key->number(k++));
                std::vector<double> v;
                for (std::size_t j = 0; j < values; ++j) v.push_back(key->number(k++));
                a.keys.push_back(std::move(v));
            }
        }
        out.push_back(std::move(a));
    }
    return out;
}

std::vector<std::string> frameNames(const XFile& file)
{
    std::vector<std::string> names;
    for (const XObject* frame : file.find("Frame")) names.push_back(frame->name);
    return names;
}

namespace {

using Matrix = std::array<double, 16>;

Matrix multiply(const Matrix& a, const Matrix& b)
{
    Matrix r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) r[static_cast<std::size_t>(i * 4 + j)] += a[static_cast<std::size_t>(i * 4 + k)] * b[static_cast<std::size_t>(k * 4 + j)];
    return r;
}

// Walks down the frame tree, passing each world matrix on as the parent of the frames below. A key
// replaces the frame's own matrix rather than adding to it, and a frame with neither gets the
// identity. Frames sharing a name share one entry in out, where the last one visited wins.
void place(const XObject& frame, const Matrix& parent, const std::map<std::string, Matrix>& keys,
           std::map<std::string, Matrix>& out)
{
    Matrix local{};
    for (std::size_t i = 0; i < 4; ++i) local[i * 5] = 1.0;
    const auto key = keys.find(frame.name);
    if (key != keys.end()) {
        local = key->second;
    } else if (const XObject* own = frame.first("FrameTransformMatrix")) {
        for (std::size_t i = 0; i < 16; ++i) local[i] = own->number(i);
    }
    // Row vectors need local on the left: a local shift of (1, 0, 0) under a parent shifted by (0,
    // 2, 0) ends at (1, 2, 0).
    const Matrix world = multiply(local, parent);
    out[frame.name] = world;
    for (const XObject* child : frame.all("Frame")) place(*child, world, keys, out);
}

}  // namespace

std::map<std::string, std::array<double, 16>> frameMatricesAt(const XFile& file, long tick)
{
    std::map<std::string, Matrix> keys;
    // Only a key at exactly this tick with 16 values counts; nothing is interpolated. A frame
    // whose animation has no such key falls back to its own matrix in place().
    for (const XAnimation& a : readAnimations(file))
        for (std::size_t k = 0; k < a.ticks.size(); ++k)
            if (a.ticks[k] == tick && a.keys[k].size() == 16) {
                Matrix m{};
                for (std::size_t i = 0; i < 16; ++i) m[i] = a.keys[k][i];
                keys[a.frame] = m;
            }
    Matrix identity{};
    for (std::size_t i = 0; i < 4; ++i) identity[i * 5] = 1.0;
    std::map<std::string, Matrix> out;
    for (const XObject& object : file.objects)
        if (object.type == "Frame") place(object, identity, keys, out);
    return out;
}

std::map<std::string, std::array<double, 3>> framePositionsAt(const XFile& file, long tick)
{
    std::map<std::string, std::array<double, 3>> out;
    // Elements 12 to 14 are the last row's translation, which is where a row vector (0, 0, 0, 1)
    // lands.
    for (const auto& [name, world] : frameMatricesAt(file, tick)) out[name] = {world[12], world[13], world[14]};
    return out;
}
