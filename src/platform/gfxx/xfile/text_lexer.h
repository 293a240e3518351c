#pragma once

#include <string_view>

#include "platform/gfxx/xfile/x_token.h"

namespace plat::gfxx::xfile {

// Tokens of the text encoding: names, numbers, quoted strings (taken as they
// stand, without escapes), <GUID>s, braces and the separators ',' and ';';
// comments run from "//" or '#' to the end of the line.
class TextLexer final : public TokenSource {
public:
    explicit TextLexer(std::string_view text) : text_(text) {}

    Token next() override;
    std::size_t remainingBytes() const override { return text_.size() - at_; }
    std::size_t bytesPerNumber() const override { return 1; }

private:
    void skipBlanks();
    Token number();
    Token name();

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace plat::gfxx::xfile
