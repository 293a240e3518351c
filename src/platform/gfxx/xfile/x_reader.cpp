/*
 * Reads typed values and object structure from a token source with one token of look-ahead. The
 * single-value reads check that token before taking it, so one of the wrong kind stays unread when
 * they fail. Skipping an object counts braces and ignores the content between them.
 */
#include "platform/gfxx/xfile/x_reader.h"

#include <cfloat>
#include <limits>

namespace plat::gfxx::xfile {

namespace {

// Doubles beyond the float range become infinities rather than undefined.
float narrow(double value)
{
    // NaN fails both comparisons and stays NaN through the cast.
    if (value > FLT_MAX) return std::numeric_limits<float>::infinity();
    if (value < -FLT_MAX) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

}  // namespace

Token XReader::take()
{
    Token taken = lookahead_;
    // End and Error stay in place, so repeated calls keep returning them without asking the source
    // again.
    if (lookahead_.kind != TokenKind::End && lookahead_.kind != TokenKind::Error) lookahead_ = source_.next();
    return taken;
}

void XReader::skipSeparators()
{
    while (lookahead_.kind == TokenKind::Separator) take();
}

bool XReader::readUInt(std::uint32_t& value)
{
    skipSeparators();
    if (lookahead_.kind != TokenKind::Integer) return false;
    value = take().integer;
    return true;
}

bool XReader::readFloat(float& value)
{
    skipSeparators();
    // A whole number may arrive as Integer, and its number field holds the value too.
    if (lookahead_.kind != TokenKind::Integer && lookahead_.kind != TokenKind::Float) return false;
    value = narrow(take().number);
    return true;
}

bool XReader::readString(std::string& value)
{
    skipSeparators();
    if (lookahead_.kind != TokenKind::String) return false;
    value = take().text;
    return true;
}

bool XReader::readVector3(Vector3& value)
{
    return readFloat(value.x) && readFloat(value.y) && readFloat(value.z);
}

bool XReader::readMatrix(Matrix& value)
{
    for (auto& row : value.m) {
        for (float& cell : row) {
            if (!readFloat(cell)) return false;
        }
    }
    return true;
}

bool XReader::readCount(std::uint32_t& count, std::uint32_t numbersPerItem)
{
    if (!readUInt(count)) return false;
    // Worked out in 64 bits: 2,000,000,000 items of 3 numbers would wrap in 32 bits to
    // 1,705,032,704 and understate the need.
    const std::uint64_t least = std::uint64_t{count} * numbersPerItem * source_.bytesPerNumber();
    // The look-ahead token has left the source already: allow for it.
    return least <= source_.remainingBytes() + 64;
}

bool XReader::readObjectStart(std::string_view& type, std::string& name, bool& named)
{
    if (lookahead_.kind != TokenKind::Name) return false;
    type = take().text;
    named = lookahead_.kind == TokenKind::Name;
    name = named ? std::string(take().text) : std::string();
    if (take().kind != TokenKind::OpenBrace) return false;
    if (lookahead_.kind == TokenKind::Guid) take();
    return true;
}

bool XReader::nextMember(Member& member, std::string_view& type, std::string& name, bool& named)
{
    skipSeparators();
    switch (lookahead_.kind) {
    case TokenKind::CloseBrace:
        take();
        member = Member::End;
        return true;
    case TokenKind::OpenBrace: {
        take();
        member = Member::Reference;
        // A reference may hold a name, a GUID, both or neither; without a name, named is false and
        // name empty.
        named = lookahead_.kind == TokenKind::Name;
        name = named ? std::string(take().text) : std::string();
        if (lookahead_.kind == TokenKind::Guid) take();
        return take().kind == TokenKind::CloseBrace;
    }
    case TokenKind::Name:
        member = Member::Object;
        return readObjectStart(type, name, named);
    default: return false;
    }
}

bool XReader::skipObjectRest()
{
    // Starts at 1 for the brace already read: in "a { b } }" the depth goes 1, 2, 1, 0.
    for (std::size_t depth = 1; depth > 0;) {
        switch (take().kind) {
        case TokenKind::OpenBrace: ++depth; break;
        case TokenKind::CloseBrace: --depth; break;
        case TokenKind::End:
        case TokenKind::Error: return false;
        default: break;
        }
    }
    return true;
}

bool XReader::skipTemplate()
{
    take();
    skipSeparators();
    // The operands run left to right, so the first take() consumes the name and the second the
    // brace.
    if (take().kind != TokenKind::Name || take().kind != TokenKind::OpenBrace) return false;
    return skipObjectRest();
}

}  // namespace plat::gfxx::xfile
