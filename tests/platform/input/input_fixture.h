/*
 * Sets up the fake machine for the input tests and turns device creation into one-line calls.
 * readyController finds a controller's identifier and passes it to ready, which configures and
 * acquires what create makes. A failed creation comes back as null through all three, so tests
 * check the pointer before using it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_host.h"
#include "platform/input/backend.h"
#include "platform/input/direct_input.h"
#include "platform/win/api.h"
#include "test_window.h"

// A fake machine with a window and the input system made; devices made
// through it are released after the test.
class InputFixture : public ::testing::Test {
protected:
    // A failed ASSERT here makes the test framework skip the test body but still run TearDown,
    // hence the null check there.
    void SetUp() override
    {
        window = makeTestWindow("InputTest", 100, 100);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(plat::input::directInput8Create(plat::win::currentInstance(), plat::input::DIRECTINPUT_VERSION,
                                                  &directInput),
                  plat::OK);
    }
    void TearDown() override
    {
        // Each entry stands for one reference owned by the fixture, so a test must not give that
        // reference up itself.
        for (plat::input::Device* d : made) d->release();
        if (directInput != nullptr) directInput->release();
    }

    plat::input::Device* create(const plat::input::Guid& guid)
    {
        plat::input::Device* device = nullptr;
        if (plat::failed(directInput->createDevice(guid, &device))) return nullptr;
        made.push_back(device);
        return device;
    }
    // Made, formatted, non-exclusive in the background and acquired.
    plat::input::Device* ready(const plat::input::Guid& guid, const plat::input::DataFormat& format)
    {
        plat::input::Device* device = create(guid);
        if (device == nullptr) return nullptr;
        // Format and cooperative level come before acquire, because both are refused once the
        // device is acquired.
        EXPECT_EQ(device->setDataFormat(&format), plat::OK);
        EXPECT_EQ(device->setCooperativeLevel(window, plat::input::DISCL_NONEXCLUSIVE | plat::input::DISCL_BACKGROUND),
                  plat::OK);
        EXPECT_EQ(device->acquire(), plat::OK);
        return device;
    }
    plat::input::Device* readyController(std::size_t index)
    {
        return ready(host.input().controller(index).instanceGuid(), plat::input::c_dfDIJoystick);
    }

    // As a member, the host outlives TearDown and is still there for the releases.
    plat::fake::FakeHost host;
    plat::win::Window* window = nullptr;
    plat::input::DirectInput* directInput = nullptr;
    std::vector<plat::input::Device*> made;
};
