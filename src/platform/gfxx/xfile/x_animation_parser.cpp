/*
 * Reads animation sets into per-target key lists. parseAnimationSet collects Animation objects,
 * parseAnimation gathers the target name and key blocks of each, and parseKey appends a key to the
 * list for its type. Unknown nested objects are skipped, while a false result travels straight up
 * and ends the parse. Keys stay in file order.
 */
#include <string_view>

#include "platform/gfxx/xfile/parse_context.h"

// AnimationSet, Animation and AnimationKey objects.
namespace plat::gfxx::xfile {

namespace {

enum KeyType : std::uint32_t {
    KEY_ROTATION = 0,
    KEY_SCALE = 1,
    KEY_POSITION = 2,
    KEY_MATRIX_DOCUMENTED = 3,  // the format's description gives 3 for matrices,
    KEY_MATRIX = 4,             // files use 4
};

// How many numbers a key of this type carries; 0 marks an unknown type, which parseAnimationKey
// refuses.
std::uint32_t valuesOf(std::uint32_t type)
{
    switch (type) {
    case KEY_ROTATION: return 4;
    case KEY_SCALE:
    case KEY_POSITION: return 3;
    case KEY_MATRIX_DOCUMENTED:
    case KEY_MATRIX: return 16;
    default: return 0;
    }
}

bool parseKey(XReader& reader, std::uint32_t type, ParsedAnimation& animation)
{
    std::uint32_t tick = 0, values = 0;
    // Each key repeats its own value count, which must match the block's type: a rotation key has
    // to say 4.
    if (!reader.readUInt(tick) || !reader.readUInt(values) || values != valuesOf(type)) return false;
    const double time = tick;
    switch (type) {
    case KEY_ROTATION: {
        Quaternion q;  // stored w, x, y, z
        if (!reader.readFloat(q.w) || !reader.readFloat(q.x) || !reader.readFloat(q.y) || !reader.readFloat(q.z)) {
            return false;
        }
        animation.rotation.push_back({time, q});
        return true;
    }
    case KEY_SCALE:
    case KEY_POSITION: {
        Vector3 v;
        if (!reader.readVector3(v)) return false;
        (type == KEY_SCALE ? animation.scale : animation.translation).push_back({time, v});
        return true;
    }
    // Only the two matrix types get here, since parseAnimationKey has already turned unknown ones
    // away.
    default: {
        Matrix m;
        if (!reader.readMatrix(m)) return false;
        animation.matrices.emplace_back(time, m);
        return true;
    }
    }
}

bool parseAnimationKey(XReader& reader, ParsedAnimation& animation)
{
    std::uint32_t type = 0, count = 0;
    // The type is checked before it is used for the count. The second argument is the numbers in
    // one key, that is tick, value count and values: 6 for a rotation, 5 for a scale or position,
    // 18 for a matrix.
    if (!reader.readUInt(type) || valuesOf(type) == 0 || !reader.readCount(count, 2 + valuesOf(type))) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!parseKey(reader, type, animation)) return false;
    }
    return finishObject(reader);
}

// The set always loops, so the options' open/closed flag and the position
// quality are read and not used.
bool parseAnimationOptions(XReader& reader)
{
    std::uint32_t openClosed = 0, positionQuality = 0;
    return reader.readUInt(openClosed) && reader.readUInt(positionQuality) && finishObject(reader);
}

bool parseAnimation(XReader& reader, ParsedAnimation& animation)
{
    // The first reference names the target and later ones are accepted without effect. A reference
    // without a name makes the file malformed.
    bool targeted = false;
    return reader.forEachMember([&](const XReader::MemberHead& head) {
        if (head.member == XReader::Member::Reference) {
            if (!head.named) return false;
            if (!targeted) animation.target = head.name;
            targeted = true;
            return true;
        }
        // Several key blocks may occur in one animation, such as one for rotation and one for
        // position; each adds to the same record.
        if (sameName(head.type, "AnimationKey")) return parseAnimationKey(reader, animation);
        if (sameName(head.type, "AnimationOptions")) return parseAnimationOptions(reader);
        return reader.skipObjectRest();
    });
}

}  // namespace

bool parseAnimationSet(ParseContext& context, ParsedAnimationSet& set)
{
    XReader& reader = context.reader;
    return reader.forEachMember([&](const XReader::MemberHead& head) {
        // References to animations defined elsewhere are passed over; only those nested in the set
        // are read.
        if (head.member == XReader::Member::Reference) return true;
        if (!sameName(head.type, "Animation")) return reader.skipObjectRest();
        // Added to the set only once it has parsed completely.
        ParsedAnimation animation;
        if (!parseAnimation(reader, animation)) return false;
        set.animations.push_back(std::move(animation));
        return true;
    });
}

}  // namespace plat::gfxx::xfile
