/*
 * Splits the bytes of a binary .x file into tokens, one for each call of next. A record starts
 * with a 16-bit code that decides what payload follows. Number lists are only opened when met;
 * their items are then handed out one by one over later calls, with the remaining count kept in
 * listLeft_. The cursor at_ is shared by all methods, and next checks that the bytes exist before
 * take or listItem reads them.
 */
#include "platform/gfxx/xfile/binary_lexer.h"

#include <cstring>
#include <string_view>

namespace plat::gfxx::xfile {

namespace {

enum : std::uint32_t {
    TOKEN_NAME = 1,
    TOKEN_STRING = 2,
    TOKEN_INTEGER = 3,
    TOKEN_GUID = 5,
    TOKEN_INTEGER_LIST = 6,
    TOKEN_FLOAT_LIST = 7,
    TOKEN_OBRACE = 10,
    TOKEN_CBRACE = 11,
    TOKEN_OPAREN = 12,
    TOKEN_DOT = 18,
    TOKEN_COMMA = 19,
    TOKEN_SEMICOLON = 20,
    TOKEN_TEMPLATE = 31,
    TOKEN_WORD = 40,
    TOKEN_ARRAY = 52,
};

Token error() { return {TokenKind::Error, {}, 0, 0.0}; }

}  // namespace

// Reads a little-endian value from its last byte down: 34 12 becomes 0x1234. The caller must have
// checked the length, and at most 4 bytes fit the result.
std::uint32_t BinaryLexer::take(std::size_t bytes)
{
    std::uint32_t value = 0;
    for (std::size_t i = bytes; i-- > 0;) value = (value << 8) | bytes_[at_ + i];
    at_ += bytes;
    return value;
}

// Needs no bounds check of its own, as next has verified the size of the whole list before setting
// listLeft_.
Token BinaryLexer::listItem()
{
    --listLeft_;
    Token token;
    if (!floatList_) {
        token.kind = TokenKind::Integer;
        token.integer = take(4);
        // The value is stored in both fields, so an integer can also be read as a number.
        token.number = token.integer;
        return token;
    }
    token.kind = TokenKind::Float;
    if (floatBytes_ == 8) {
        double value;
        // memcpy is used because list items can start at any byte offset.
        std::memcpy(&value, bytes_.data() + at_, 8);
        token.number = value;
    } else {
        float value;
        std::memcpy(&value, bytes_.data() + at_, 4);
        token.number = value;
    }
    at_ += floatBytes_;
    return token;
}

Token BinaryLexer::next()
{
    for (;;) {
        if (listLeft_ > 0) return listItem();
        // Running out exactly between records is the normal end and gives a default token; a
        // single leftover byte is an error.
        if (at_ == bytes_.size()) return {};
        if (!has(2)) return error();
        const std::uint32_t code = take(2);
        switch (code) {
        case TOKEN_NAME:
        case TOKEN_STRING: {
            if (!has(4)) return error();
            const std::uint32_t length = take(4);
            if (!has(length)) return error();
            // The text is a view into the lexer's bytes, not a copy, so it is valid only as long
            // as they are.
            const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + at_), length);
            at_ += length;
            if (code == TOKEN_STRING && has(2)) {
                // The terminator is a separator token, written by some as a
                // 32-bit value; token code 0 exists for no token.
                const std::uint32_t terminator = bytes_[at_] | (bytes_[at_ + 1] << 8);
                // The separator is swallowed with the string and yields no token. Any other code
                // is left in place for the next call.
                if (terminator == TOKEN_COMMA || terminator == TOKEN_SEMICOLON) {
                    at_ += 2;
                    if (has(2) && bytes_[at_] == 0 && bytes_[at_ + 1] == 0) at_ += 2;
                }
            }
            return {code == TOKEN_NAME ? TokenKind::Name : TokenKind::String, text, 0, 0.0};
        }
        case TOKEN_INTEGER: {
            if (!has(4)) return error();
            Token token{TokenKind::Integer, {}, take(4), 0.0};
            token.number = token.integer;
            return token;
        }
        case TOKEN_GUID:
            if (!has(16)) return error();
            at_ += 16;
            return {TokenKind::Guid, {}, 0, 0.0};
        case TOKEN_INTEGER_LIST:
        case TOKEN_FLOAT_LIST: {
            if (!has(4)) return error();
            floatList_ = code == TOKEN_FLOAT_LIST;
            const std::uint32_t count = take(4);
            // Dividing the remaining bytes avoids an overflow that multiplying a huge count could
            // cause. With 10 bytes left, 4-byte items allow a count of 2 at most.
            if ((bytes_.size() - at_) / (floatList_ ? floatBytes_ : 4) < count) return error();
            listLeft_ = count;
            // Goes round again to deliver the first item; an empty list gives no token and the
            // next record is read instead.
            continue;
        }
        case TOKEN_OBRACE: return {TokenKind::OpenBrace, {}, 0, 0.0};
        case TOKEN_CBRACE: return {TokenKind::CloseBrace, {}, 0, 0.0};
        case TOKEN_COMMA:
        case TOKEN_SEMICOLON: return {TokenKind::Separator, {}, 0, 0.0};
        case TOKEN_TEMPLATE: return {TokenKind::Template, {}, 0, 0.0};
        default:
            // These codes are treated as having no payload, so consuming the code itself is enough
            // to step over them.
            if ((code >= TOKEN_OPAREN && code <= TOKEN_DOT) || (code >= TOKEN_WORD && code <= TOKEN_ARRAY)) {
                return {TokenKind::Other, {}, 0, 0.0};
            }
            // The payload length of an unknown code cannot be told, so there is no way to skip it
            // and carry on.
            return error();
        }
    }
}

}  // namespace plat::gfxx::xfile
