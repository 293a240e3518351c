// libFuzzer target: any bytes as the option file, read by the application
// record at start-up on the recording back end.
#include <cstddef>
#include <cstdint>

#include "app/root.h"
#include "fuzz_input_file.h"
#include "platform/fake/fake_host.h"

namespace {

// Reads four bytes, so callers check the size first.
std::int32_t fileValue(const std::uint8_t* p) { return static_cast<std::int32_t>(inputField32(p)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInputFile file("material/option");
    plat::fake::FakeHost host;
    // Its address merely serves as a distinct, non-null window handle to compare later.
    int marker = 0;
    auto* window = reinterpret_cast<plat::win::Window*>(&marker);
    root app;
    // Both fields start at a value that init must overwrite, even when it rejects the file.
    app.fullScreen = 7;
    app.deviceOption = 7;
    const int result = app.init(window, nullptr, 800, 600, file.write(data, size).c_str());

    const bool ours = size >= 4 && fileValue(data) == OPTION_VERSION;
    fuzzCheck(result == (ours ? 0 : -1), "the version decides the result");
    fuzzCheck(host.win().messageBoxes().size() == (ours ? 0u : 1u), "one message for a foreign file");
    // Each field counts only if the file holds all of its four bytes. An eight-byte file with the
    // right version sets full screen, but the device option falls back to software.
    const std::uint8_t fullScreen = ours && size >= 8 && fileValue(data + 4) != 0 ? 1 : 0;
    const std::int32_t deviceOption = ours && size >= 12 ? fileValue(data + 8) : DEVICE_OPTION_SOFTWARE;
    fuzzCheck(app.fullScreen == fullScreen && app.deviceOption == deviceOption, "the fields are not the file's");
    fuzzCheck(app.window == window && app.width == 800 && app.height == 600 && app.quit == 0, "the record");
    return 0;
}
