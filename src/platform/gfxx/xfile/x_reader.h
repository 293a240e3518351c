#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gfxx/math_types.h"
#include "platform/gfxx/xfile/x_token.h"

// Reading the members of data objects from a token source. Separators
// between values are optional, so text files written with either ',' or ';'
// read alike, and the binary encoding, which has none inside number lists,
// reads through the same calls.
namespace plat::gfxx::xfile {

class XReader {
public:
    explicit XReader(TokenSource& source) : source_(source) { lookahead_ = source_.next(); }

    const Token& peek() const { return lookahead_; }
    Token take();
    void skipSeparators();

    bool readUInt(std::uint32_t& value);
    bool readFloat(float& value);
    bool readString(std::string& value);
    bool readVector3(Vector3& value);
    bool readMatrix(Matrix& value);
    // A count of items of `numbersPerItem` numbers each, refused when the
    // rest of the file is too short to hold them.
    bool readCount(std::uint32_t& count, std::uint32_t numbersPerItem);

    // A data object starts: its type word, an optional name, '{' and an
    // optional GUID. The type word has been peeked.
    bool readObjectStart(std::string_view& type, std::string& name, bool& named);

    enum class Member { Object, Reference, End };
    // The next child of the current object: a nested object (its start read
    // as by readObjectStart), a reference "{ name }", or the closing brace.
    // False for anything else.
    bool nextMember(Member& member, std::string_view& type, std::string& name, bool& named);

    // One child of an object, as nextMember reads it.
    struct MemberHead {
        Member member = Member::End;
        std::string_view type;
        std::string name;
        bool named = false;
    };
    // Hands every child up to the closing brace to `visit` (a callable
    // taking MemberHead& and returning false to fail); true once the brace
    // is read.
    template <typename Visit>
    bool forEachMember(Visit visit)
    {
        for (;;) {
            MemberHead head;
            if (!nextMember(head.member, head.type, head.name, head.named)) return false;
            if (head.member == Member::End) return true;
            if (!visit(head)) return false;
        }
    }

    // Skips the rest of an object whose opening brace has been read.
    bool skipObjectRest();
    // Skips a template declaration; the "template" word has been peeked.
    bool skipTemplate();

private:
    TokenSource& source_;
    Token lookahead_;
};

}  // namespace plat::gfxx::xfile
