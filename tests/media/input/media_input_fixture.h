#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "media/input/input_system.h"
#include "platform/fake/fake_host.h"
#include "platform/win/api.h"
#include "test_window.h"

// A fake machine with the main window and the input system of the run.
class MediaInputFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = makeTestWindow("MediaInputTest", 100, 100);
        ASSERT_NE(window, nullptr);
    }
    void makeInput() { input = std::make_unique<InputSystem>(plat::win::currentInstance(), window); }

    // The device names of the recorded calls of one kind, in order.
    std::vector<std::string> devicesOf(std::string_view call)
    {
        std::vector<std::string> names;
        for (const auto& c : host.log().named(call)) names.push_back(std::get<std::string>(c.args.at(0)));
        return names;
    }
    std::size_t callsOn(std::string_view device, std::string_view call)
    {
        std::size_t n = 0;
        for (const auto& name : devicesOf(call)) n += name == device ? 1 : 0;
        return n;
    }

    plat::fake::FakeHost host;
    plat::win::Window* window = nullptr;
    std::unique_ptr<InputSystem> input;
};

using Names = std::vector<std::string>;
