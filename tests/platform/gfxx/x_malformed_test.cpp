/*
 * Feeds the model loader broken files and checks that it fails without leaving anything behind.
 * Small helpers wrap a fragment into an otherwise valid mesh, skin or animation, so a case can
 * spell out just the part that is wrong. A companion test loads sound versions of these shapes,
 * which shows that the failures come from the defect and not from the wrapping. The remaining
 * tests damage binary records and cut a good model off at every length, in text, binary and
 * compressed form.
 */
#include <gtest/gtest.h>

#include "support/loaded_model.h"
#include "support/model_fixtures.h"
#include "support/x_encoder.h"

using xtest::LoadedModel;

namespace {

// Four vertices and two triangles, so valid vertex indices run from 0 to 3 and per-face lists need
// two entries. The enclosing braces come from withMesh().
const char* const QUAD = " 4; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 1.0;1.0;0.0;, 0.0;1.0;0.0;;\n 2; 3;0,1,2;, 3;0,2,3;;\n";
const char* const RED = "Material { 1.0;0.0;0.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }";
const char* const IDENTITY = "1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;";

// The fragment lands behind the faces, still inside the mesh's braces.
std::string withMesh(const std::string& inside) { return xtest::TEXT_HEADER + ("Mesh M {\n" + std::string(QUAD) + inside + "}\n"); }

// The count is a separate argument, so that it can disagree with the two lists. Its default of 2
// expects two indices and two weights.
std::string skin(const std::string& indices, const std::string& weights, const std::string& count = "2")
{
    return "SkinWeights { \"B\"; " + count + "; " + indices + "; " + weights + "; " + IDENTITY + " }";
}

// Frame F is there so that the reference {F} resolves. The key text is the key type, the number of
// keys, and then time, value count and values for every key.
std::string animation(const std::string& key)
{
    return xtest::TEXT_HEADER + std::string("Frame F { ") + "}\nAnimationSet S { Animation { {F} AnimationKey { " + key +
           " } } }\n";
}

// A clean failure means a negative result, no root or controller handed out, and no frame or
// container still alive in the allocator, including those made before the error was met.
void expectCleanFailure(const std::string& file)
{
    LoadedModel loaded;
    EXPECT_LT(loaded.load(file), 0);
    EXPECT_EQ(loaded.root, nullptr);
    EXPECT_EQ(loaded.controller, nullptr);
    EXPECT_EQ(loaded.allocator.liveFrames, 0);
    EXPECT_EQ(loaded.allocator.liveContainers, 0);
}

}  // namespace

TEST(XMalformed, BadCountsIndicesAndReferencesFailTheLoad)
{
    struct Case {
        const char* what;
        std::string file;
    };
    const std::string header = xtest::TEXT_HEADER;
    // 4294967295 is the largest 32-bit count. Multiplied by an element size it would wrap in
    // 32-bit arithmetic, so these cases check that a count is held against the data that is really
    // there. 99999999999 does not fit 32 bits at all. The cases built on withMesh() must respect
    // its four vertices and two faces: in skin("0,4", ...) index 4 is the first one past the end,
    // and a normals list with a single face is one short.
    const Case cases[] = {
        {"more vertices announced than given", header + "Mesh { 5; 0.0;0.0;0.0;, 1.0;0.0;0.0;;\n 1; 3;0,1,0;; }"},
        {"more vertices given than announced", header + "Mesh { 2; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 1.0;1.0;0.0;; 1; 3;0,1,0;; }"},
        {"a face index past the vertices", header + "Mesh { 3; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 1.0;1.0;0.0;; 1; 3;0,1,3;; }"},
        {"a face of two corners", header + "Mesh { 3; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 1.0;1.0;0.0;; 1; 2;0,1;; }"},
        {"a huge vertex count", header + "Mesh { 4294967295; 0.0;0.0;0.0;; 1; 3;0,0,0;; }"},
        {"a huge face count", header + "Mesh { 3; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 1.0;1.0;0.0;; 4294967295; 3;0,1,2;; }"},
        {"a huge corner count", header + "Mesh { 3; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 1.0;1.0;0.0;; 1; 4294967295;0,1,2;; }"},
        {"no faces", header + "Mesh { 3; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 1.0;1.0;0.0;; 0; }"},
        {"a normal index past the normals", withMesh("MeshNormals { 1; 0.0;0.0;1.0;; 2; 3;0,0,0;, 3;0,0,1;; }")},
        {"fewer face normals than faces", withMesh("MeshNormals { 1; 0.0;0.0;1.0;; 1; 3;0,0,0;; }")},
        {"a face normal with other corners", withMesh("MeshNormals { 1; 0.0;0.0;1.0;; 2; 3;0,0,0;, 4;0,0,0,0;; }")},
        {"texture coordinates for fewer vertices", withMesh("MeshTextureCoords { 3; 0.0;0.0;, 1.0;0.0;, 1.0;1.0;; }")},
        {"a material index past the materials", withMesh("MeshMaterialList { 1; 2; 0,1;; " + std::string(RED) + " }")},
        {"more material indices than faces", withMesh("MeshMaterialList { 1; 3; 0,0,0;; " + std::string(RED) + " }")},
        {"fewer materials than announced", withMesh("MeshMaterialList { 2; 2; 0,1;; " + std::string(RED) + " }")},
        {"a reference to no material", withMesh("MeshMaterialList { 1; 2; 0,0;; {Missing} }")},
        {"a reference ahead of its material",
         withMesh("MeshMaterialList { 1; 2; 0,0;; {Later} }") + "Material Later { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }"},
        {"a skin weight past the vertices", withMesh(skin("0,4", "0.5,0.5"))},
        {"fewer skin weights than announced", withMesh(skin("0,1", "0.5"))},
        {"a huge skin weight count", withMesh(skin("0", "1.0", "4294967295"))},
        {"a skin header with another bone count", withMesh("XSkinMeshHeader { 1; 3; 2; } " + skin("0,1", "0.5,0.5"))},
        {"an unterminated bone name", withMesh("SkinWeights { \"B; 1; 0; 1.0; " + std::string(IDENTITY) + " }")},
        {"a rotation key of three values", animation("0; 1; 0;3;1.0,0.0,0.0;;;")},
        {"a key of unknown type", animation("7; 1; 0;3;1.0,0.0,0.0;;;")},
        {"fewer keys than announced", animation("2; 3; 0;3;1.0,0.0,0.0;;, 5;3;0.0,0.0,0.0;;;")},
        {"an animation reference without a name", xtest::TEXT_HEADER + std::string("Frame F { }\nAnimationSet S { Animation { { <00000000-0000-0000-0000-000000000000> } } }\n")},
        {"zero ticks per second", header + "AnimTicksPerSecond { 0; }\nFrame F { }"},
        {"a missing closing brace", header + "Frame F { Frame G { }"},
        {"a number at the top level", header + "Frame F { } 12;"},
        {"an integer past 32 bits", header + "Mesh { 99999999999; 0.0;0.0;0.0;; 1; 3;0,0,0;; }"},
        {"a float past any range", withMesh("MeshNormals { 1; 0.0;0.0;1e999;; 2; 3;0,0,0;, 3;0,0,0;; }")},
        {"nothing in the file", header + "template T { <00000000-0000-0000-0000-000000000000> DWORD x; }"},
        {"a version other than 3", "xof 0402txt 0032Frame F { }"},
        {"an unknown format", "xof 0303abc 0032Frame F { }"},
        {"an unknown float size", "xof 0303txt 0016Frame F { }"},
        {"a file shorter than its header", "xof 0303txt"},
        {"frames nested past the limit", header + [] {
             // Every brace is closed again, so only the depth of 300 can make this file fail.
             std::string deep;
             for (int i = 0; i < 300; ++i) deep += "Frame { ";
             for (int i = 0; i < 300; ++i) deep += "} ";
             return deep;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectCleanFailure(c.file);
    }
}

// The shapes the failures above are cut from load when nothing is wrong.
TEST(XMalformed, TheWellFormedShapesLoad)
{
    // withMesh() puts a header in front of its text, and substr(17) cuts it off where a material
    // has to come first, so the joined file has one header. The number must follow the header's
    // length. The animation cases show the value counts that go with the key types: four for type
    // 0, three for type 2 and sixteen for type 4.
    const std::string cases[] = {
        withMesh(""),
        withMesh("MeshNormals { 1; 0.0;0.0;1.0;; 2; 3;0,0,0;, 3;0,0,0;; }"),
        withMesh("MeshTextureCoords { 4; 0.0;0.0;, 1.0;0.0;, 1.0;1.0;, 0.0;1.0;; }"),
        withMesh("MeshMaterialList { 1; 2; 0,0;; " + std::string(RED) + " }"),
        xtest::TEXT_HEADER + std::string("Material Early { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }") +
            withMesh("MeshMaterialList { 1; 2; 0,0;; {Early} }").substr(17),
        withMesh("XSkinMeshHeader { 1; 3; 1; } " + skin("0,3", "0.5,0.5")),
        animation("0; 1; 0;4;1.0,0.0,0.0,0.0;;;"),
        animation("2; 2; 0;3;1.0,0.0,0.0;;, 5;3;0.0,0.0,0.0;;;"),
        animation("4; 1; 0;16;" + std::string(IDENTITY) + ";"),
        xtest::TEXT_HEADER + std::string("AnimTicksPerSecond { 30; }\nFrame F { }"),
    };
    for (const std::string& file : cases) {
        SCOPED_TRACE(file);
        LoadedModel loaded;
        EXPECT_EQ(loaded.load(file), plat::OK);
    }
}

TEST(XMalformed, BinaryRecordsThatRunPastTheFileFail)
{
    const std::string header = "xof 0303bin 0032";
    // A name record is token 1, a 32-bit length and the characters, here without a terminator.
    const std::string frameName = xtest::le16(1) + xtest::le32(5) + "Frame";
    struct Case {
        const char* what;
        std::string file;
    };
    // Token 10 opens the object's brace, 6 starts an integer list and 7 a float list. 0x40000000
    // floats of four bytes make exactly 2^32 bytes, which is 0 in 32-bit arithmetic, so a size
    // check done that way would let the list through. The last case ends on 0x0b, the low byte of
    // a closing brace token whose high byte is absent.
    const Case cases[] = {
        {"a name longer than the file", header + xtest::le16(1) + xtest::le32(1000) + "Frame"},
        {"an integer list longer than the file",
         header + xtest::le16(1) + xtest::le32(4) + "Mesh" + xtest::le16(10) + xtest::le16(6) + xtest::le32(0xffffffffu) +
             xtest::le32(3)},
        {"a float list longer than the file",
         header + frameName + xtest::le16(10) + xtest::le16(7) + xtest::le32(0x40000000u) + xtest::le32(0)},
        {"an unknown token", header + frameName + xtest::le16(10) + xtest::le16(99) + xtest::le16(11)},
        {"half a token", header + frameName + xtest::le16(10) + "\x0b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectCleanFailure(c.file);
    }
}

TEST(XMalformed, EveryTruncationInsideAnObjectFailsCleanly)
{
    // Cut between the frame and the animation set the file is whole, only
    // without animation; every other cut ends inside something.
    const std::string text = xtest::standardModel();
    const std::size_t setStart = text.find("AnimationSet Idle");
    // Searching backwards from the animation set finds the brace that closes the object before it.
    // Cuts from just past that brace up to the start of the set lose nothing but the set.
    const std::size_t frameEnd = text.rfind('}', setStart) + 1;
    // The longest cut stops right before the final closing brace; one character more would make
    // the file complete again.
    for (std::size_t size = 0; size <= text.rfind('}'); ++size) {
        SCOPED_TRACE("text cut at " + std::to_string(size));
        if (size >= frameEnd && size <= setStart) {
            LoadedModel loaded;
            EXPECT_EQ(loaded.load(text.substr(0, size)), plat::OK);
            EXPECT_EQ(loaded.controller, nullptr);
        } else {
            expectCleanFailure(text.substr(0, size));
        }
    }
    const std::string binary = xtest::toBinary(text);
    // The encoder works from left to right, so encoding the text up to the frame's end gives the
    // length at which the whole binary file has reached the same place. Binary data has no white
    // space between objects, so this is one length and not a range.
    const std::size_t binaryFrameEnd = xtest::toBinary(text.substr(0, frameEnd)).size();
    for (std::size_t size = 0; size < binary.size(); ++size) {
        SCOPED_TRACE("binary cut at " + std::to_string(size));
        // The cut at the object boundary is a whole file and is passed over here; the text loop
        // above covers that situation.
        if (size != binaryFrameEnd) expectCleanFailure(binary.substr(0, size));
    }
    // No cut is exempt here, not even one between two blocks or at the frame's end, because the
    // total in the header still counts the bytes that were cut off.
    const std::string compressed = xtest::compress(binary, 512);
    for (std::size_t size = 0; size < compressed.size(); ++size) {
        SCOPED_TRACE("compressed cut at " + std::to_string(size));
        expectCleanFailure(compressed.substr(0, size));
    }
}
