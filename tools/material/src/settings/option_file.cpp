/*
 * Encodes the option file as three fixed 32-bit integers, taking no input.
 */
#include "settings/option_file.h"

namespace material {

Bytes encodeOptionFile()
{
    ByteWriter out;
    out.i32(1);
    out.i32(0);
    out.i32(0);
    return out.take();
}

}  // namespace material
