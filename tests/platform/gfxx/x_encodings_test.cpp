/*
 * Checks that the text, binary and compressed encodings of one model load to the same result, and
 * that a compressed file whose sizes or data contradict each other is refused. The first test
 * loads every encoding and compares printed dumps with the one from the text form. The second
 * builds compressed files by hand, so that a single field can be made wrong.
 */
#include <gtest/gtest.h>

#include "platform/gfxx/xfile/mszip.h"
#include "support/loaded_model.h"
#include "support/model_dump.h"
#include "support/model_fixtures.h"
#include "support/x_encoder.h"

using xtest::LoadedModel;

namespace {

// A failed load comes back as a fixed string instead of a dump. Two failures would therefore
// compare equal, which is why the test first makes sure that the text form did load.
std::string dumpOf(const std::string& file)
{
    LoadedModel loaded;
    if (loaded.load(file) != plat::OK) return "load failed";
    return xtest::dumpModel(loaded.root, loaded.controller);
}

}  // namespace

TEST(XEncodings, TextBinaryAndCompressedFormsLoadTheSameModel)
{
    const std::string text = xtest::standardModel();
    const std::string fromText = dumpOf(text);
    ASSERT_NE(fromText, "load failed");
    // The dump must also contain animation data, or the comparison would say nothing about it.
    ASSERT_NE(fromText.find("animation Spine"), std::string::npos);

    const std::string binary = xtest::toBinary(text);
    struct Case {
        const char* what;
        std::string file;
    };
    const Case cases[] = {
        {"binary, 32-bit floats", binary},
        {"binary, 64-bit floats", xtest::toBinary(text, 8)},
        {"compressed text", xtest::compress(text)},
        {"compressed binary", xtest::compress(binary)},
        // Small blocks: every block after the first leans on the previous output.
        {"compressed text in 100-byte blocks", xtest::compress(text, 100)},
        {"compressed binary in 64-byte blocks", xtest::compress(binary, 64)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dumpOf(c.file), fromText);
    }
}

TEST(XEncodings, ACompressedStreamThatDisagreesWithItselfFailsTheLoad)
{
    const std::string text = xtest::standardModel();
    const std::string body = text.substr(16);
    const std::string header = "xof 0303tzip0032";
    // The plain size in the block header comes from the caller and may differ from the data, while
    // the packed size is right and includes the "CK" bytes.
    auto block = [](const std::string& data, std::uint32_t claimed) {
        const std::string packed = xtest::deflateRaw(data);
        return xtest::le16(claimed) + xtest::le16(static_cast<std::uint32_t>(packed.size() + 2)) + "CK" + packed;
    };
    const auto size = static_cast<std::uint32_t>(body.size());
    struct Case {
        const char* what;
        std::string file;
    };
    // Where a block lies about its size, the file total is moved by the same 5 bytes. The two sums
    // then agree, and only the inflated length can give the error away.
    const Case cases[] = {
        {"total larger than the blocks", header + xtest::le32(size + 16 + 1) + block(body, size)},
        {"total smaller than the blocks", header + xtest::le32(size + 16 - 1) + block(body, size)},
        {"total below the header size", header + xtest::le32(3) + block(body, size)},
        {"block says more than it inflates to", header + xtest::le32(size + 16 + 5) + block(body, size + 5)},
        {"block says less than it inflates to", header + xtest::le32(size + 16 - 5) + block(body, size - 5)},
        {"block over 32 KB", header + xtest::le32(40016) + block(std::string(40000, ' '), 40000)},
        {"missing CK", header + xtest::le32(size + 16) + [&] {
             std::string b = block(body, size);
             // The two 16-bit sizes take bytes 0 to 3, so this is the first byte of the mark.
             b[4] = 'X';
             return b;
         }()},
        {"packed size past the end", header + xtest::le32(size + 16) + block(body, size).substr(0, 40)},
        {"garbage instead of deflate", header + xtest::le32(size + 16) + xtest::le16(size) + xtest::le16(12) + "CK" +
                                           std::string(10, '\xff')},
        {"bytes after the last block", xtest::compress(text) + "\x01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadedModel loaded;
        EXPECT_EQ(loaded.load(c.file), plat::INVALID_DATA);
        // The error has to surface before the allocator records anything, so no part of the model
        // may be built first.
        EXPECT_TRUE(loaded.allocator.events.empty());
    }
}
