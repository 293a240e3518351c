#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The tokens both encodings of a model file come down to. Number lists of
// the binary encoding arrive one number at a time.
namespace plat::gfxx::xfile {

enum class TokenKind : std::uint8_t {
    End,
    Error,
    Name,
    String,
    Integer,
    Float,
    Guid,
    OpenBrace,
    CloseBrace,
    Separator,
    Template,
    Other,  // punctuation and type words that only templates use
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::string_view text;      // Name and String
    std::uint32_t integer = 0;  // Integer
    double number = 0.0;        // Integer and Float
};

class TokenSource {
public:
    virtual ~TokenSource() = default;
    virtual Token next() = 0;
    // Bytes not read yet, and the fewest bytes one number can take: together
    // they bound any count the file announces.
    virtual std::size_t remainingBytes() const = 0;
    virtual std::size_t bytesPerNumber() const = 0;
};

}  // namespace plat::gfxx::xfile
