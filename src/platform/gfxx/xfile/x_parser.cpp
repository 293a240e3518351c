/*
 * Turns the bytes of a model file into a ParsedDocument. parseXFile reads the header, inflates a
 * compressed body, picks the lexer for the encoding and hands its tokens to an XReader;
 * parseTopLevel then goes from object to object until the tokens end. Frames and meshes sit in
 * flat lists of the document, and frames point to their children by index. The context carries the
 * reader, the document and the named materials through the object parsers.
 */
#include "platform/gfxx/xfile/x_parser.h"

#include <memory>
#include <string_view>
#include <vector>

#include "platform/gfxx/xfile/binary_lexer.h"
#include "platform/gfxx/xfile/mszip.h"
#include "platform/gfxx/xfile/parse_context.h"
#include "platform/gfxx/xfile/text_lexer.h"
#include "platform/gfxx/xfile/x_header.h"

namespace plat::gfxx::xfile {

// Folds only A to Z, so the result does not depend on the locale: "mesh" matches "Mesh".
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Reads up to and including the closing brace, skipping extra nested objects; a reference has
// already been read whole by nextMember.
bool finishObject(XReader& reader)
{
    return reader.forEachMember([&](const XReader::MemberHead& head) {
        return head.member != XReader::Member::Object || reader.skipObjectRest();
    });
}

namespace {

// Adds the frame before its children, so a parent's index is lower than those of its descendants.
// Top-level frames start at depth 1, and the limit bounds the recursion.
bool parseFrame(ParseContext& context, std::string name, bool named, std::uint32_t depth, std::uint32_t& index)
{
    if (depth > MAX_FRAME_DEPTH) return false;
    std::vector<ParsedFrame>& frames = context.document.frames;
    index = static_cast<std::uint32_t>(frames.size());
    frames.push_back({std::move(name), named, Matrix::identity(), {}});
    return context.reader.forEachMember([&](XReader::MemberHead& head) {
        if (head.member == XReader::Member::Reference) return true;
        std::uint32_t child = 0;
        if (sameName(head.type, "FrameTransformMatrix")) {
            Matrix transform;
            if (!context.reader.readMatrix(transform) || !finishObject(context.reader)) return false;
            // Nested frames are added to the same vector and may move its storage, so the frame is
            // looked up by index each time instead of being held by reference.
            frames[index].transform = transform;
        } else if (sameName(head.type, "Frame")) {
            if (!parseFrame(context, std::move(head.name), head.named, depth + 1, child)) return false;
            frames[index].children.push_back({NodeRef::Kind::Frame, child});
        } else if (sameName(head.type, "Mesh")) {
            if (!parseMesh(context, std::move(head.name), head.named, child)) return false;
            frames[index].children.push_back({NodeRef::Kind::Mesh, child});
        } else {
            return context.reader.skipObjectRest();
        }
        return true;
    });
}

bool parseTicksPerSecond(ParseContext& context)
{
    std::uint32_t ticks = 0;
    // A zero rate fails the read, so ticksPerSecond is not overwritten with 0.
    if (!context.reader.readUInt(ticks) || ticks == 0 || !finishObject(context.reader)) return false;
    context.document.ticksPerSecond = ticks;
    return true;
}

bool parseTopLevelObject(ParseContext& context)
{
    std::string_view type;
    std::string name;
    bool named = false;
    if (!context.reader.readObjectStart(type, name, named)) return false;
    ParsedDocument& document = context.document;
    std::uint32_t index = 0;
    if (sameName(type, "Frame")) {
        if (!parseFrame(context, std::move(name), named, 1, index)) return false;
        document.topLevel.push_back({NodeRef::Kind::Frame, index});
    } else if (sameName(type, "Mesh")) {
        if (!parseMesh(context, std::move(name), named, index)) return false;
        document.topLevel.push_back({NodeRef::Kind::Mesh, index});
    } else if (sameName(type, "AnimationSet")) {
        ParsedAnimationSet set{std::move(name), {}};
        if (!parseAnimationSet(context, set)) return false;
        document.animationSets.push_back(std::move(set));
    } else if (sameName(type, "AnimTicksPerSecond")) {
        return parseTicksPerSecond(context);
    } else if (sameName(type, "Material")) {
        ParsedMaterial material;
        if (!parseMaterial(context, material)) return false;
        // An unnamed material cannot be referred to, so it is read for its syntax and dropped.
        if (named) context.namedMaterials[name] = std::move(material);
    } else {
        return context.reader.skipObjectRest();
    }
    return true;
}

bool parseTopLevel(ParseContext& context)
{
    for (;;) {
        context.reader.skipSeparators();
        switch (context.reader.peek().kind) {
        // A body with no objects is accepted: End on the first pass gives success with an empty
        // document.
        case TokenKind::End: return true;
        case TokenKind::Template:
            if (!context.reader.skipTemplate()) return false;
            break;
        case TokenKind::Name:
            if (!parseTopLevelObject(context)) return false;
            break;
        default: return false;
        }
    }
}

}  // namespace

Result parseXFile(std::span<const std::uint8_t> file, ParsedDocument& document)
{
    document = ParsedDocument{};
    const auto header = readHeader(file);
    if (!header) return INVALID_DATA;

    std::span<const std::uint8_t> body = file.subspan(HEADER_SIZE);
    // Declared before the lexer and reader because body may view it: it must outlive both.
    std::vector<std::uint8_t> inflated;
    if (header->compressed) {
        if (failed(inflateMsZip(body, inflated))) return INVALID_DATA;
        body = inflated;
    }
    std::unique_ptr<TokenSource> source;
    if (header->encoding == Encoding::Text) {
        source = std::make_unique<TextLexer>(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
    } else {
        source = std::make_unique<BinaryLexer>(body, header->floatBytes);
    }
    XReader reader(*source);
    ParseContext context{reader, document, {}};
    if (!parseTopLevel(context)) {
        // Drops what was read so far, so the caller gets an empty document rather than half a
        // model.
        document = ParsedDocument{};
        return INVALID_DATA;
    }
    return OK;
}

}  // namespace plat::gfxx::xfile
