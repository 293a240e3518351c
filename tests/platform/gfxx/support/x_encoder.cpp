/*
 * Turns a text model file into its binary encoding, and a text or binary file into its compressed
 * one. For the binary form, words() cuts the text after the 16-byte header into typed pieces, and
 * toBinary() walks them and feeds a Writer. The Writer holds numbers back until something else
 * arrives, so that neighbours share one list record. For the compressed form, compress() slices
 * what follows the header into blocks and has deflateRaw() pack them against the plain bytes that
 * came before. Sizes and codes go out low byte first through le16() and le32().
 */
#include "x_encoder.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace xtest {

namespace {

// Record codes, written as two bytes by Writer::token(). The codes of primitive types inside
// templates are not listed here; primitiveToken() computes them.
enum Token : std::uint16_t {
    NAME = 1,
    STRING = 2,
    GUID = 5,
    INTEGER_LIST = 6,
    FLOAT_LIST = 7,
    OBRACE = 10,
    CBRACE = 11,
    OBRACKET = 14,
    CBRACKET = 15,
    COMMA = 19,
    SEMICOLON = 20,
    TEMPLATE = 31,
};

// One piece of the text. A String has lost its quotes, while a Guid keeps its angle brackets.
struct Word {
    enum Kind { Name, String, Number, Punct, Guid } kind;
    std::string text;
};

// The first character picks the branch, so "//" and '#' must be tested before the name branch,
// which would otherwise take them. A zero byte counts as white space, because strchr() also finds
// the terminator.
std::vector<Word> words(std::string_view text)
{
    std::vector<Word> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::strchr(" \t\r\n", c) != nullptr) {
            ++i;
        } else if (c == '#' || (c == '/' && i + 1 < text.size() && text[i + 1] == '/')) {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (c == '"') {
            const std::size_t end = text.find('"', i + 1);
            out.push_back({Word::String, std::string(text.substr(i + 1, end - i - 1))});
            i = end + 1;
        } else if (c == '<') {
            const std::size_t end = text.find('>', i);
            out.push_back({Word::Guid, std::string(text.substr(i, end - i + 1))});
            i = end + 1;
        } else if (std::strchr("{}[];,", c) != nullptr) {
            out.push_back({Word::Punct, std::string(1, c)});
            ++i;
        } else if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
            // Signs and exponent letters belong to the scan, so "-1.5e-3" stays one word.
            std::size_t end = i;
            while (end < text.size() && std::strchr("0123456789.-+eE", text[end]) != nullptr) ++end;
            out.push_back({Word::Number, std::string(text.substr(i, end - i))});
            i = end;
        } else {
            // Names also stop at punctuation, so "{Gold}" gives three words: "{", "Gold" and "}".
            std::size_t end = i;
            while (end < text.size() && std::strchr(" \t\r\n{}[];,\"<", text[end]) == nullptr) ++end;
            out.push_back({Word::Name, std::string(text.substr(i, end - i))});
            i = end;
        }
    }
    return out;
}

// Collects the output and a run of pending numbers of one kind. token() and counted() do not write
// the pending run, so the caller must flush() before them or the numbers would land after the
// token.
class Writer {
public:
    explicit Writer(std::uint32_t floatBytes) : floatBytes_(floatBytes) {}

    void token(std::uint16_t code) { out_ += le16(code); }
    void counted(std::uint16_t code, const std::string& text)
    {
        token(code);
        out_ += le32(static_cast<std::uint32_t>(text.size()));
        out_ += text;
    }
    // A change of kind ends the run: 2, 3, 0.5 becomes an integer list of two and then a float
    // list of one.
    void number(const std::string& text)
    {
        const bool isFloat = text.find_first_of(".eE") != std::string::npos;
        if (!numbers_.empty() && isFloat != floats_) flush();
        floats_ = isFloat;
        numbers_.push_back(text);
    }
    // Does nothing without pending numbers, so toBinary() can call it ahead of every other token
    // without writing empty lists.
    void flush()
    {
        if (numbers_.empty()) return;
        token(floats_ ? FLOAT_LIST : INTEGER_LIST);
        out_ += le32(static_cast<std::uint32_t>(numbers_.size()));
        for (const std::string& n : numbers_) {
            if (!floats_) {
                out_ += le32(static_cast<std::uint32_t>(std::stoul(n)));
            } else if (floatBytes_ == 8) {
                const double value = std::stod(n);
                out_.append(reinterpret_cast<const char*>(&value), 8);
            } else {
                const float value = std::stof(n);
                out_.append(reinterpret_cast<const char*>(&value), 4);
            }
        }
        numbers_.clear();
    }
    std::string& out() { return out_; }

private:
    std::uint32_t floatBytes_;
    std::string out_;
    std::vector<std::string> numbers_;
    bool floats_ = false;
};

// The position in the table is the code: "WORD" gives 40, "DWORD" 41 and "array" 52. Reordering
// the names changes the output, and the loop bound must match their number. Zero means the word is
// no primitive type.
std::uint16_t primitiveToken(const std::string& word)
{
    static const char* const names[] = {"WORD", "DWORD", "FLOAT", "DOUBLE", "CHAR", "UCHAR", "SWORD",
                                        "SDWORD", "VOID", "STRING", "UNICODE", "CSTRING", "array"};
    for (std::uint16_t i = 0; i < 13; ++i) {
        if (word == names[i]) return static_cast<std::uint16_t>(40 + i);
    }
    return 0;
}

}  // namespace

// Bits above the low 16 are dropped; 32768 comes out as the bytes 00 80.
std::string le16(std::uint32_t value)
{
    return {static_cast<char>(value & 0xff), static_cast<char>((value >> 8) & 0xff)};
}

std::string le32(std::uint32_t value) { return le16(value & 0xffff) + le16(value >> 16); }

// Keeps the first eight header bytes and rewrites the format and float size fields. Any floatBytes
// other than 8 means 32-bit floats, both here and in the Writer.
std::string toBinary(std::string_view textFile, std::uint32_t floatBytes)
{
    if (textFile.substr(8, 4) != "txt ") throw std::invalid_argument("not a text model file");
    Writer writer(floatBytes);
    writer.out() = std::string(textFile.substr(0, 8)) + "bin " + (floatBytes == 8 ? "0064" : "0032");

    const std::vector<Word> all = words(textFile.substr(16));
    int templateDepth = 0;  // inside a template declaration: its braces still open, plus one
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Word& w = all[i];
        if (w.kind == Word::Number) {
            writer.number(w.text);
            continue;
        }
        // Separators in object data have no token. Skipping them before the flush lets numbers on
        // both sides join: "0.0;1.0;0.0;," ends up in one float list.
        if (w.kind == Word::Punct && (w.text == ";" || w.text == ",") && templateDepth == 0) continue;
        writer.flush();
        switch (w.kind) {
        case Word::Name:
            if (w.text == "template") {
                writer.token(TEMPLATE);
                templateDepth = 1;
            } else if (templateDepth > 0 && primitiveToken(w.text) != 0) {
                // Type keywords count only inside a template; elsewhere the same word is written
                // as an ordinary name.
                writer.token(primitiveToken(w.text));
            } else {
                writer.counted(NAME, w.text);
            }
            break;
        case Word::String: {
            writer.counted(STRING, w.text);
            // A string record carries its own separator, a semicolon if the text has none. The
            // separator in the text is then stepped over, or a template would get it twice.
            const bool comma = i + 1 < all.size() && all[i + 1].text == ",";
            writer.token(comma ? COMMA : SEMICOLON);
            if (i + 1 < all.size() && (all[i + 1].text == ";" || all[i + 1].text == ",")) ++i;
            break;
        }
        case Word::Guid:
            writer.token(GUID);
            // The payload has a fixed length of 16 bytes; the digits in the text are not carried
            // over.
            writer.out() += std::string(16, '\0');
            break;
        case Word::Punct:
            if (w.text == "{") {
                writer.token(OBRACE);
                if (templateDepth > 0) ++templateDepth;
            } else if (w.text == "}") {
                writer.token(CBRACE);
                // The depth is 1 after the keyword and 2 inside the outer brace, so falling back
                // to 1 means the template has closed.
                if (templateDepth > 0 && --templateDepth == 1) templateDepth = 0;
            } else if (w.text == "[") {
                writer.token(OBRACKET);
            } else if (w.text == "]") {
                writer.token(CBRACKET);
            } else {
                writer.token(w.text == "," ? COMMA : SEMICOLON);
            }
            break;
        case Word::Number: break;
        }
    }
    writer.flush();
    return writer.out();
}

// Negative window bits make zlib write a bare deflate stream, without its header and checksum.
std::string deflateRaw(std::string_view data, std::string_view dictionary)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2");
    }
    if (!dictionary.empty()) {
        // This has to come before the first deflate() call, and whoever inflates the block needs
        // the same dictionary.
        deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(dictionary.data()),
                             static_cast<uInt>(dictionary.size()));
    }
    // The output must fit in one go, since a single Z_FINISH call that does not reach the end of
    // the stream is treated as an error.
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate");
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string compress(std::string_view file, std::size_t blockSize)
{
    const bool text = file.substr(8, 4) == "txt ";
    std::string out = std::string(file.substr(0, 8)) + (text ? "tzip" : "bzip") + std::string(file.substr(12, 4));
    // The total is the plain size including the 16 header bytes, although the blocks hold only
    // what follows them.
    out += le32(static_cast<std::uint32_t>(file.size()));
    const std::string_view body = file.substr(16);
    for (std::size_t at = 0; at < body.size(); at += blockSize) {
        const std::string_view block = body.substr(at, blockSize);
        // The first block has no history. With 100-byte blocks the third one gets the 200 plain
        // bytes before it, and from 32768 on the window stays at that size.
        const std::size_t history = std::min<std::size_t>(at, 32768);
        const std::string packed = deflateRaw(block, body.substr(at - history, history));
        out += le16(static_cast<std::uint32_t>(block.size()));
        // The stored size counts the two "CK" bytes as well.
        out += le16(static_cast<std::uint32_t>(packed.size() + 2));
        out += "CK" + packed;
    }
    return out;
}

}  // namespace xtest
