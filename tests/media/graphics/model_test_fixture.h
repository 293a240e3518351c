#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fake_graphics.h"
#include "platform/fake/temp_dir.h"

// A fake device in a scene, ready for model draws, and a folder for model
// and texture files.
class ModelTest : public FakeGraphicsTest {
protected:
    ModelTest();

    // Writes `contents` to `name` in the folder; the file's path.
    std::string write(const std::string& name, const std::string& contents);
    // The device made again, now reporting `maxIndex` as its highest vertex
    // blend matrix index.
    void remakeDevice(std::uint32_t maxIndex);
    const std::vector<plat::fake::DrawRecord>& draws() { return host.gfx().draws(); }
    void forget()
    {
        host.log().clear();
        host.gfx().clearRecords();
    }

    plat::fake::TempDir files;
};

// The render state values the calls since the last forget() sent, in order.
std::vector<std::uint32_t> renderStatesSent(const std::vector<plat::fake::Call>& calls, std::uint32_t state);
