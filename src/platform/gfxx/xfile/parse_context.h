#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/gfxx/xfile/parsed_document.h"
#include "platform/gfxx/xfile/x_reader.h"

// Shared by the pieces of the parser. Every parse function starts after the
// opening brace (and GUID) of its object and ends after its closing brace;
// false means the file is malformed.
namespace plat::gfxx::xfile {

struct ParseContext {
    XReader& reader;
    ParsedDocument& document;
    // Materials by name, for references from material lists further on.
    std::map<std::string, ParsedMaterial, std::less<>> namedMaterials;
};

// Template names match regardless of ASCII case ("TextureFileName" and
// "TextureFilename" both occur).
bool sameName(std::string_view a, std::string_view b);

// The members after an object's data: nested objects are skipped,
// references ignored.
bool finishObject(XReader& reader);

bool parseMesh(ParseContext& context, std::string name, bool named, std::uint32_t& index);
bool parseMaterial(ParseContext& context, ParsedMaterial& material);
bool parseAnimationSet(ParseContext& context, ParsedAnimationSet& set);

}  // namespace plat::gfxx::xfile
