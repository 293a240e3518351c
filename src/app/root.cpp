/*
 * Holds the pointer to the application record and fills that record from the arguments and a
 * binary option file. The file is a row of 32-bit fields: version, full-screen flag, device
 * option. A missing file or a wrong version is reported and gives -1, while a file that ends after
 * the version still gives 0.
 */
#include "app/root.h"

#include <cstdio>

#include "platform/fs/path_lookup.h"
#include "platform/win/api.h"

namespace {

root* current = nullptr;

// One little-endian 32-bit field; false when the file ends first.
bool readInt32(std::FILE* file, std::int32_t* value)
{
    unsigned char bytes[4];
    // A short read leaves the caller's value untouched.
    if (std::fread(bytes, 1, 4, file) != 4) return false;
    *value = static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) |
                                       (static_cast<std::uint32_t>(bytes[1]) << 8) |
                                       (static_cast<std::uint32_t>(bytes[2]) << 16) |
                                       (static_cast<std::uint32_t>(bytes[3]) << 24));
    return true;
}

}  // namespace

root* theRoot() { return current; }
void setTheRoot(root* app) { current = app; }

int root::init(plat::win::Window* mainWindow, plat::win::Instance* moduleInstance, std::int32_t screenWidth,
               std::int32_t screenHeight, const char* optionPath)
{
    window = mainWindow;
    instance = moduleInstance;
    width = screenWidth;
    height = screenHeight;
    quit = 0;
    // The defaults are set before the file is opened, so even a failed init leaves a complete
    // record: windowed, with the software device.
    fullScreen = 0;
    deviceOption = DEVICE_OPTION_SOFTWARE;

    std::FILE* file = plat::fs::openFile(optionPath, "rb");
    if (file == nullptr) {
        plat::win::messageBox(window, "オプションの読み込みに失敗", "root::init() :: error", plat::win::MB_OK);
        return -1;
    }
    std::int32_t version = 0;
    if (!readInt32(file, &version) || version != OPTION_VERSION) {
        plat::win::messageBox(window, "オプションのバージョンが異なります", "root::init() :: error",
                              plat::win::MB_OK);
        std::fclose(file);
        return -1;
    }
    std::int32_t field = 0;
    if (readInt32(file, &field)) {
        // Any non-zero field counts as full screen, so a stored 5 becomes 1.
        fullScreen = field != 0 ? 1 : 0;
        // The device option lies behind the flag and is read only when the flag was there;
        // otherwise its default stays.
        if (readInt32(file, &field)) deviceOption = field;
    }
    std::fclose(file);
    return 0;
}
