/*
 * Checks how a vertex format code is turned into byte offsets and a vertex size. Formats that pass
 * are compared field by field, and those that fail must report both an invalid layout and a size
 * of 0.
 */
#include "platform/gfx/fvf.h"

#include <gtest/gtest.h>

using namespace plat::gfx;

TEST(FvfLayout, ElementsLieInTheirFixedOrder)
{
    struct Case {
        std::uint32_t fvf;
        std::uint32_t size;
        std::int32_t normal, diffuse, texCoord0, betas;
        std::uint32_t weights;
        bool indices;
    };
    // -1 marks an element the format lacks. In the XYZB4 row, position takes 12 bytes and four
    // betas 16, so the normal starts at 28, the texture pair at 40, and the vertex ends at 48. The
    // last beta holds the indices, which leaves 3 weights.
    const Case cases[] = {
        {0x142, 24, -1, 12, 16, -1, 0, false},
        {D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1, 32, 12, -1, 24, -1, 0, false},
        {D3DFVF_XYZB4 | D3DFVF_LASTBETA_UBYTE4 | D3DFVF_NORMAL | D3DFVF_TEX1, 48, 28, -1, 40, 12, 3, true},
        {D3DFVF_XYZB2 | D3DFVF_NORMAL, 32, 20, -1, -1, 12, 2, false},
        {D3DFVF_XYZ | D3DFVF_PSIZE | D3DFVF_DIFFUSE | D3DFVF_SPECULAR | D3DFVF_TEX2, 40, -1, 16, 24, -1, 0, false},
        // A first coordinate set of three floats (size code 1 in bits 16-17).
        {D3DFVF_XYZ | D3DFVF_TEX1 | 0x10000, 24, -1, -1, 12, -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fvf);
        const FvfLayout l = fvfLayout(c.fvf);
        ASSERT_TRUE(l.valid);
        EXPECT_EQ(l.size, c.size);
        EXPECT_EQ(fvfVertexSize(c.fvf), c.size);
        EXPECT_EQ(l.position, 0);
        EXPECT_EQ(l.normal, c.normal);
        EXPECT_EQ(l.diffuse, c.diffuse);
        EXPECT_EQ(l.texCoord0, c.texCoord0);
        EXPECT_EQ(l.betas, c.betas);
        EXPECT_EQ(l.weightCount, c.weights);
        EXPECT_EQ(l.hasIndices, c.indices);
    }
}

TEST(FvfLayout, FormatsTheDeviceCannotDrawAreNotValid)
{
    // Among these, a last beta for indices needs a format that has betas, and a normal alone has
    // no position.
    for (const std::uint32_t fvf : {0u, D3DFVF_XYZRHW | D3DFVF_DIFFUSE, 0x4002u, D3DFVF_XYZ | D3DFVF_LASTBETA_UBYTE4,
                                    D3DFVF_XYZ | 0x900u, D3DFVF_XYZ | 0x2000u, D3DFVF_NORMAL}) {
        EXPECT_FALSE(fvfLayout(fvf).valid) << fvf;
        EXPECT_EQ(fvfVertexSize(fvf), 0u);
    }
}
