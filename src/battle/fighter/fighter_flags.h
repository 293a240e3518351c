#pragma once

#include <cstdint>
#include <initializer_list>

#include "battle/fighter/action_flag.h"
#include "media/util/flag_set.h"

// Small operations on a fighter's ActionFlags that several steps of its
// frame share.

// The first walking direction set, in flag order; -1 for none.
inline int firstDirection(const FlagSet& flags)
{
    for (std::uint32_t flag = 0; flag < ACTION_DIRECTION_COUNT; ++flag)
        if (flags.test(flag)) return static_cast<int>(flag);
    return -1;
}

inline bool anyDirection(const FlagSet& flags) { return firstDirection(flags) >= 0; }

inline void clearFlags(FlagSet& flags, std::initializer_list<std::uint32_t> which)
{
    for (std::uint32_t flag : which) flags.reset(flag);
}

// Flags first to last, both included.
inline void clearFlagRange(FlagSet& flags, std::uint32_t first, std::uint32_t last)
{
    for (std::uint32_t flag = first; flag <= last; ++flag) flags.reset(flag);
}

// The flags that live for one frame: walking, turning, shot, special, slow
// and the face-opponent snap.
inline void clearFrameFlags(FlagSet& flags)
{
    clearFlagRange(flags, ACTION_MOVE_FORWARD_RIGHT, ACTION_SPECIAL);
    clearFlags(flags, {ACTION_SLOW, ACTION_FACE_OPPONENT});
}
