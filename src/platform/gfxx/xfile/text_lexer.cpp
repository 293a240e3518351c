/*
 * Splits the text encoding into tokens on demand, with the read position as the only state. Each
 * call to next skips blanks and comments, then picks the token from the first character, handing
 * longer ones to number or name. An unknown character or an unclosed quote or GUID gives an error
 * without moving on, so a further call meets it again.
 */
#include "platform/gfxx/xfile/text_lexer.h"

#include <charconv>

namespace plat::gfxx::xfile {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsName(char c)
{
    // Bytes from 0x80 up count as letters, so names in non-ASCII encodings stay whole. The cast
    // matters where char is signed.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

bool continuesName(char c) { return startsName(c) || isDigit(c) || c == '-' || c == '.'; }

bool continuesNumber(char c) { return isDigit(c) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'; }

Token error() { return {TokenKind::Error, {}, 0, 0.0}; }

}  // namespace

void TextLexer::skipBlanks()
{
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
            ++at_;
        } else if (c == '#' || (c == '/' && at_ + 1 < text_.size() && text_[at_ + 1] == '/')) {
            while (at_ < text_.size() && text_[at_] != '\n') ++at_;
        } else {
            return;
        }
    }
}

// Takes the longest run of number characters and then demands that all of it parses, so "1-2" is
// an error and not two numbers.
Token TextLexer::number()
{
    const std::size_t start = at_;
    while (at_ < text_.size() && continuesNumber(text_[at_])) ++at_;
    std::string_view digits = text_.substr(start, at_ - start);
    // std::from_chars does not accept a leading plus sign.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return error();

    // Only bare digits make an Integer: "12" does, while "-3" and "1.0" become Float. Digits too
    // large for the integer field are an error.
    bool plain = true;
    for (char c : digits) plain = plain && isDigit(c);
    Token token;
    if (plain) {
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), token.integer);
        if (ec != std::errc{} || end != digits.data() + digits.size()) return error();
        token.kind = TokenKind::Integer;
        // Filled in as well, so the value can be read as a floating-point number too.
        token.number = token.integer;
        return token;
    }
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), token.number);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return error();
    token.kind = TokenKind::Float;
    return token;
}

Token TextLexer::name()
{
    const std::size_t start = at_;
    while (at_ < text_.size() && continuesName(text_[at_])) ++at_;
    const std::string_view word = text_.substr(start, at_ - start);
    // Only the exact lower-case word is the keyword.
    return {word == "template" ? TokenKind::Template : TokenKind::Name, word, 0, 0.0};
}

Token TextLexer::next()
{
    skipBlanks();
    if (at_ >= text_.size()) return {};
    const char c = text_[at_];
    switch (c) {
    case '{': ++at_; return {TokenKind::OpenBrace, {}, 0, 0.0};
    case '}': ++at_; return {TokenKind::CloseBrace, {}, 0, 0.0};
    case ',':
    case ';': ++at_; return {TokenKind::Separator, {}, 0, 0.0};
    case '[':
    case ']':
    case '(':
    case ')': ++at_; return {TokenKind::Other, {}, 0, 0.0};
    // The GUID's content is dropped; the token only says that one was there.
    case '<': {
        const std::size_t close = text_.find('>', at_);
        if (close == std::string_view::npos) return error();
        at_ = close + 1;
        return {TokenKind::Guid, {}, 0, 0.0};
    }
    case '"': {
        const std::size_t close = text_.find('"', at_ + 1);
        if (close == std::string_view::npos) return error();
        const std::string_view inside = text_.substr(at_ + 1, close - at_ - 1);
        at_ = close + 1;
        return {TokenKind::String, inside, 0, 0.0};
    }
    default: break;
    }
    // A dot starts a number only before a digit, as in ".5"; otherwise it becomes an Other token
    // below. Digits are tested before names, so "3ds" gives the number 3 and then the name "ds".
    if (isDigit(c) || c == '-' || c == '+' ||
        (c == '.' && at_ + 1 < text_.size() && isDigit(text_[at_ + 1]))) {
        return number();
    }
    if (startsName(c)) return name();
    if (c == '.') {
        ++at_;
        return {TokenKind::Other, {}, 0, 0.0};
    }
    return error();
}

}  // namespace plat::gfxx::xfile
