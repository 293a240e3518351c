/*
 * Attaches bone weights to small meshes, converts them to indexed blended meshes and decodes the
 * result to see that each vertex kept its bones. Conversion splits the faces into combinations,
 * each with a palette of bone numbers, and a vertex stores slots in that palette rather than bone
 * numbers. `Strip` supplies the source mesh and skin, `convert` fills a `Converted`, and `decode`
 * turns stored bytes back into bones and weights. Vertices are matched by position, so the tests
 * do not depend on how conversion orders or copies them. Both structs release what they hold when
 * they go out of scope.
 */
#include "platform/gfxx/skin_info.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <map>
#include <set>

#include "platform/gfxx/buffer.h"
#include "platform/gfxx/vertex_copy.h"

using namespace plat::gfxx;

namespace {

using Weights = std::map<std::uint32_t, float>;

// A strip of four quads, five columns of two vertices: column c follows
// bone c (0.7) and bone c + 1 (0.3), the last column bone 4 alone. Quads 0
// and 1 have material 0, quads 2 and 3 material 1.
struct Strip {
    Strip()
    {
        createMeshFVF(8, 10, 0, D3DFVF_XYZ | D3DFVF_NORMAL, nullptr, &mesh);
        for (std::uint32_t v = 0; v < 10; ++v) {
            writeVector3(mesh->vertex(v), {static_cast<float>(v % 5), static_cast<float>(v / 5), 0.0f});
            writeVector3(mesh->vertex(v) + mesh->layout().normal, {0.0f, 0.0f, -1.0f});
        }
        for (std::uint32_t q = 0; q < 4; ++q) {
            // Corners q and q + 1 are on the lower row, q + 5 and q + 6 above them. Both triangles
            // of a quad touch both of its columns.
            const std::uint32_t corners[6] = {q, q + 5, q + 6, q, q + 6, q + 1};
            for (std::uint32_t k = 0; k < 6; ++k) mesh->setIndex(q * 6 + k, corners[k]);
            mesh->attributeData()[q * 2] = mesh->attributeData()[q * 2 + 1] = q / 2;
        }
        mesh->rebuildAttributeTable();
        createSkinInfo(10, 5, &skin);
        for (std::uint32_t bone = 0; bone < 5; ++bone) {
            std::vector<std::uint32_t> vertices;
            std::vector<float> weights;
            for (std::uint32_t v = 0; v < 10; ++v) {
                const std::uint32_t column = v % 5;
                // Influences are given per bone, so the weights of the columns are turned round
                // here. Bone 2 takes vertices 2 and 7 at 0.7 and vertices 1 and 6 at 0.3. Each
                // vertex sums to 1.
                if (column == bone) {
                    vertices.push_back(v);
                    weights.push_back(column == 4 ? 1.0f : 0.7f);
                } else if (column + 1 == bone) {
                    vertices.push_back(v);
                    weights.push_back(0.3f);
                }
            }
            skin->setBoneInfluence(bone, static_cast<std::uint32_t>(vertices.size()), vertices.data(), weights.data());
        }
    }
    ~Strip()
    {
        mesh->release();
        skin->release();
    }
    // The x position is the column number, so the right weights can be found for a vertex whatever
    // its new index.
    Weights expected(const Vector3& p) const
    {
        const auto column = static_cast<std::uint32_t>(p.x);
        if (column == 4) return {{4, 1.0f}};
        return {{column, 0.7f}, {column + 1, 0.3f}};
    }

    Mesh* mesh = nullptr;
    SkinInfo* skin = nullptr;
};

// The destructor releases raw pointers, so a copy would release them twice; `convert` therefore
// fills an object that the caller holds.
struct Converted {
    ~Converted()
    {
        if (mesh != nullptr) mesh->release();
        if (table != nullptr) table->release();
    }
    const BoneCombination& combination(std::uint32_t c) const
    {
        return static_cast<const BoneCombination*>(table->getBufferPointer())[c];
    }

    // Starts as a failure so that an object never filled cannot pass for a successful conversion.
    plat::Result result = plat::FAIL;
    std::uint32_t influences = 0, count = 0;
    Buffer* table = nullptr;
    Mesh* mesh = nullptr;
};

void convert(const SkinInfo& skin, const Mesh& mesh, std::uint32_t palette, Converted& out)
{
    out.result = skin.convertToIndexedBlendedMesh(&mesh, 0, palette, nullptr, &out.influences, &out.count, &out.table,
                                                  &out.mesh);
}

// The bones and weights a blended vertex stands for: its stored weights, the
// last one what they leave of 1, each through its palette slot.
Weights decode(const Mesh& mesh, std::uint32_t v, const BoneCombination& combination, std::uint32_t slots)
{
    const VertexLayout& layout = mesh.layout();
    std::uint8_t palette[4];
    std::memcpy(palette, mesh.vertex(v) + layout.blendIndices, 4);
    Weights weights;
    float left = 1.0f;
    for (std::uint32_t s = 0; s < slots; ++s) {
        // One float fewer than `slots` is stored. With two slots and a stored 0.7, the last slot
        // gets the remaining 0.3. With one slot no float is read at all and the weight is 1, which
        // is how rigid vertices work.
        const float w = s + 1 < slots ? readFloat(mesh.vertex(v) + layout.weights + s * 4) : left;
        left -= w;
        // Slots without weight are filler and are skipped; a bone that appears in two slots is
        // added up.
        if (w > 1e-6f) weights[combination.BoneId[palette[s]]] += w;
    }
    return weights;
}

void expectSameWeights(const Weights& actual, const Weights& expected)
{
    // Equal sizes together with every expected bone being found rule out extra bones.
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [bone, weight] : expected) {
        ASSERT_TRUE(actual.count(bone)) << bone;
        EXPECT_NEAR(actual.at(bone), weight, 1e-6f) << bone;
    }
}

}  // namespace

TEST(SkinInfo, CountsTheBonesOfAVertexAndOfAFace)
{
    Strip strip;
    std::uint32_t vertex = 0, face = 0;
    ASSERT_EQ(strip.skin->getMaxVertexInfluences(&vertex), plat::OK);
    ASSERT_EQ(strip.skin->getMaxFaceInfluences(strip.mesh->indexData(), strip.mesh->getNumFaces(), &face), plat::OK);
    EXPECT_EQ(vertex, 2u);
    // A quad spans columns q and q + 1, whose vertices use bones q, q + 1 and q + 2.
    EXPECT_EQ(face, 3u);
    EXPECT_EQ(strip.skin->getMaxFaceInfluences(strip.mesh->indexData(), 9, &face), plat::INVALID_CALL);

    // Zero weights are no influence; a bone listed twice counts once.
    const std::uint32_t vertices[] = {0, 0, 1};
    const float weights[] = {0.5f, 0.5f, 0.0f};
    // The new list replaces the earlier one of bone 0, so vertex 5 now follows bone 1 alone. The
    // two entries for vertex 0 must not count bone 0 twice.
    ASSERT_EQ(strip.skin->setBoneInfluence(0, 3, vertices, weights), plat::OK);
    ASSERT_EQ(strip.skin->getMaxFaceInfluences(strip.mesh->indexData(), 1, &face), plat::OK);
    EXPECT_EQ(face, 3u);  // vertices 0, 5, 6: bones 0, 1 and 2
    const std::uint32_t outside[] = {10};
    EXPECT_EQ(strip.skin->setBoneInfluence(0, 1, outside, weights), plat::INVALID_CALL);
}

TEST(SkinInfo, ConversionSplitsFacesIntoPalettesThatHoldTheirBones)
{
    struct Case {
        std::uint32_t palette;
        std::uint32_t combinations;
    };
    // Quads 0 and 1 use bones 0 to 3, quads 2 and 3 bones 2 to 4. A palette of three cannot hold
    // the first four bones, so material 0 splits in two and material 1 stays whole: three
    // combinations. From four slots up, one per material is enough, since materials are not mixed.
    for (const Case& c : {Case{3, 3}, Case{4, 2}, Case{256, 2}}) {
        SCOPED_TRACE(c.palette);
        Strip strip;
        Converted out;
        convert(*strip.skin, *strip.mesh, c.palette, out);
        ASSERT_EQ(out.result, plat::OK);
        EXPECT_EQ(out.influences, 2u);
        ASSERT_EQ(out.count, c.combinations);
        EXPECT_EQ(out.mesh->getFVF(), D3DFVF_XYZB2 | D3DFVF_LASTBETA_UBYTE4 | D3DFVF_NORMAL);
        ASSERT_EQ(out.mesh->getNumFaces(), 8u);
        ASSERT_EQ(out.mesh->getAttributeTable().size(), out.count);

        // A face is known by the x and y of its three corners in order. Eight different entries
        // from eight faces mean that none was lost, doubled or turned round.
        std::set<std::vector<float>> originalFaces;
        std::uint32_t faceStart = 0, lastMaterial = 0;
        for (std::uint32_t k = 0; k < out.count; ++k) {
            const BoneCombination& combination = out.combination(k);
            EXPECT_GE(combination.AttribId, lastMaterial);  // by material
            lastMaterial = combination.AttribId;
            // The combinations cover the faces one after another without gaps.
            EXPECT_EQ(combination.FaceStart, faceStart);
            faceStart += combination.FaceCount;
            const AttributeRange& subset = out.mesh->getAttributeTable()[k];
            EXPECT_EQ(subset.AttribId, k);  // subset k draws combination k
            EXPECT_EQ(subset.FaceStart, combination.FaceStart);
            EXPECT_EQ(subset.FaceCount, combination.FaceCount);
            EXPECT_EQ(subset.VertexStart, combination.VertexStart);
            EXPECT_EQ(subset.VertexCount, combination.VertexCount);
            for (std::uint32_t j = 0; j < c.palette; ++j) {
                const bool used = combination.BoneId[j] != UINT_MAX;
                // Used slots are packed at the front: after the first empty one no bone may
                // follow.
                if (j > 0 && combination.BoneId[j - 1] == UINT_MAX) {
                    EXPECT_FALSE(used);
                }
                if (used) {
                    EXPECT_LT(combination.BoneId[j], 5u);
                }
            }
            for (std::uint32_t f = combination.FaceStart; f < combination.FaceStart + combination.FaceCount; ++f) {
                std::vector<float> corners;
                for (std::uint32_t corner = 0; corner < 3; ++corner) {
                    const std::uint32_t v = out.mesh->indexData()[f * 3 + corner];
                    EXPECT_GE(v, combination.VertexStart);
                    EXPECT_LT(v, combination.VertexStart + combination.VertexCount);
                    const Vector3 p = out.mesh->position(v);
                    corners.insert(corners.end(), {p.x, p.y});
                    expectSameWeights(decode(*out.mesh, v, combination, out.influences), strip.expected(p));
                }
                // Quads 0 and 1 hold material 0: their corners start left of x = 2.
                EXPECT_EQ(combination.AttribId, corners[0] < 2.0f ? 0u : 1u);
                originalFaces.insert(corners);
            }
        }
        EXPECT_EQ(faceStart, 8u);
        EXPECT_EQ(originalFaces.size(), 8u);  // every face once
    }
}

TEST(SkinInfo, UnusedPaletteSlotsHoldNoBone)
{
    Strip strip;
    Converted out;
    convert(*strip.skin, *strip.mesh, 256, out);
    ASSERT_EQ(out.result, plat::OK);
    const BoneCombination& first = out.combination(0);
    EXPECT_EQ(std::vector<std::uint32_t>(first.BoneId, first.BoneId + 5),
              (std::vector<std::uint32_t>{0, 1, 2, 3, UINT_MAX}));
    EXPECT_EQ(first.BoneId[255], UINT_MAX);
    // The size covers two records and two palettes of 256 numbers, so the bone numbers share the
    // buffer with the records and last only as long as it does.
    EXPECT_EQ(out.table->getBufferSize(), 2 * sizeof(BoneCombination) + 2 * 256 * sizeof(std::uint32_t));
}

TEST(SkinInfo, ConversionRefusesPalettesTooSmallForAFaceAndBadArguments)
{
    Strip strip;
    // Two slots cannot hold the three bones of a face, and 257 is more than a one-byte index can
    // address. Failure leaves both outputs null.
    for (std::uint32_t palette : {0u, 2u, 257u}) {
        SCOPED_TRACE(palette);
        Converted out;
        convert(*strip.skin, *strip.mesh, palette, out);
        EXPECT_EQ(out.result, plat::INVALID_CALL);
        EXPECT_EQ(out.mesh, nullptr);
        EXPECT_EQ(out.table, nullptr);
    }
    Mesh* other = nullptr;
    createMeshFVF(1, 3, 0, D3DFVF_XYZ, nullptr, &other);
    Converted mismatch;
    // The skin describes 10 vertices and this mesh has 3, so the two do not belong together.
    convert(*strip.skin, *other, 4, mismatch);
    EXPECT_EQ(mismatch.result, plat::INVALID_CALL);
    other->release();
}

TEST(SkinInfo, ConversionKeepsTheHeaviestFourAndRigidVerticesNeedNoWeights)
{
    Mesh* mesh = nullptr;
    createMeshFVF(1, 3, 0, D3DFVF_XYZ, nullptr, &mesh);
    for (std::uint32_t i = 0; i < 3; ++i) mesh->setIndex(i, i);

    // Vertex 0 has six bones, vertex 1 bone 5 alone, vertex 2 none.
    SkinInfo* skin = nullptr;
    createSkinInfo(3, 6, &skin);
    const float weights[] = {0.05f, 0.3f, 0.1f, 0.25f, 0.2f, 0.1f};
    // Bone 5 is set apart from this loop because it also moves vertex 1, and a second call for the
    // same bone would replace the first.
    for (std::uint32_t bone = 0; bone < 5; ++bone) {
        const std::uint32_t vertex = 0;
        skin->setBoneInfluence(bone, 1, &vertex, &weights[bone]);
    }
    const std::uint32_t both[] = {0, 1};
    const float fifth[] = {0.1f, 1.0f};
    skin->setBoneInfluence(5, 2, both, fifth);

    Converted out;
    convert(*skin, *mesh, 8, out);
    ASSERT_EQ(out.result, plat::OK);
    EXPECT_EQ(out.influences, 4u);
    EXPECT_EQ(out.mesh->getFVF(), D3DFVF_XYZB4 | D3DFVF_LASTBETA_UBYTE4);
    const BoneCombination& combination = out.combination(0);
    // Bones 1, 3, 4 and 2 (the first of the two at 0.1) share the whole.
    const float scale = 1.0f / (0.3f + 0.25f + 0.2f + 0.1f);
    // The kept weights sum to 0.85, so each is divided by that: bone 1 goes from 0.3 to about
    // 0.353 and the four sum to 1 again. Without this the last slot, which takes the remainder,
    // would get too much. Bones 2 and 5 tie at 0.1 and the lower number stays.
    expectSameWeights(decode(*out.mesh, 0, combination, 4),
                      {{1, 0.3f * scale}, {3, 0.25f * scale}, {4, 0.2f * scale}, {2, 0.1f * scale}});
    expectSameWeights(decode(*out.mesh, 1, combination, 4), {{5, 1.0f}});
    // A vertex without bones follows the first palette entry at full weight.
    expectSameWeights(decode(*out.mesh, 2, combination, 4), {{combination.BoneId[0], 1.0f}});
    // The pointer is used again for a second skin, so the first is released here.
    skin->release();

    // One bone per vertex: a palette index and no weight at all.
    createSkinInfo(3, 2, &skin);
    const std::uint32_t outer[] = {0, 2}, middle = 1;
    const float ones[] = {1.0f, 1.0f};
    skin->setBoneInfluence(0, 2, outer, ones);
    skin->setBoneInfluence(1, 1, &middle, ones);
    Converted tooSmall, rigid;
    // One influence per vertex is not the limit that counts: vertices 0 and 2 follow bone 0,
    // vertex 1 bone 1, and one face draws them all.
    convert(*skin, *mesh, 1, tooSmall);
    EXPECT_EQ(tooSmall.result, plat::INVALID_CALL);  // the face needs both bones at once
    convert(*skin, *mesh, 2, rigid);
    ASSERT_EQ(rigid.result, plat::OK);
    EXPECT_EQ(rigid.influences, 1u);
    EXPECT_EQ(rigid.mesh->getFVF(), D3DFVF_XYZB1 | D3DFVF_LASTBETA_UBYTE4);
    // Twelve bytes of position and four index bytes, with no float weight.
    EXPECT_EQ(rigid.mesh->getNumBytesPerVertex(), 16u);
    expectSameWeights(decode(*rigid.mesh, 1, rigid.combination(0), 1), {{1, 1.0f}});
    expectSameWeights(decode(*rigid.mesh, 2, rigid.combination(0), 1), {{0, 1.0f}});
    mesh->release();
    skin->release();
}
