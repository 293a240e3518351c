/*
 * Presents a controller source as a device with a fixed state record. The constructor settles how
 * many axes, hats and buttons are used and builds the object list that enumObjects walks and
 * setRange searches. Ranges are set while the device is not acquired; once it is, poll updates the
 * source, and getDeviceState reads it, scales the axes and copies the finished record out.
 */
#include "platform/input/joystick_device.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat::input {

namespace {

// Links an axis type to its byte offset in JoyState; the table index is the controller's axis
// number.
struct AxisSlot {
    Guid type;
    std::uint32_t ofs;
};

// The record's place of each axis, in the order a controller's axes fill it.
constexpr AxisSlot AXIS_SLOTS[JOYSTICK_AXES] = {
    {GUID_XAxis, DIJOFS_X},   {GUID_YAxis, DIJOFS_Y},   {GUID_ZAxis, DIJOFS_Z},        {GUID_RxAxis, DIJOFS_RX},
    {GUID_RyAxis, DIJOFS_RY}, {GUID_RzAxis, DIJOFS_RZ}, {GUID_Slider, dijofsSlider(0)}, {GUID_Slider, dijofsSlider(1)},
};

}  // namespace

// source_ is declared before the counts, so it is initialised first and they can read through it;
// the parameter is already moved from. Each count is cut to what the record holds, which keeps the
// later loops inside its arrays.
JoystickDevice::JoystickDevice(std::shared_ptr<ControllerSource> source)
    : source_(std::move(source)),
      axes_(std::min(source_->axisCount(), JOYSTICK_AXES)),
      povs_(std::min(source_->povCount(), JOYSTICK_POVS)),
      buttons_(std::min(source_->buttonCount(), JOYSTICK_BUTTONS))
{
    // Axes must go in first: setRange takes objects_[i] to be axis i.
    for (std::uint32_t i = 0; i < axes_; ++i)
        objects_.push_back({AXIS_SLOTS[i].type, AXIS_SLOTS[i].ofs, DIDFT_ABSAXIS | didftMakeInstance(i)});
    for (std::uint32_t i = 0; i < povs_; ++i)
        objects_.push_back({GUID_POV, dijofsPov(i), DIDFT_POV | didftMakeInstance(i)});
    for (std::uint32_t i = 0; i < buttons_; ++i)
        objects_.push_back({GUID_Button, dijofsButton(i), DIDFT_PSHBUTTON | didftMakeInstance(i)});
}

Result JoystickDevice::getCapabilities(DevCaps* caps)
{
    // The caller's size is tested before anything is written, so a record of another layout is
    // left untouched.
    if (caps == nullptr || caps->size != sizeof(DevCaps)) return INVALID_CALL;
    *caps = DevCaps{};
    caps->size = sizeof(DevCaps);
    caps->flags = (present() ? DIDC_ATTACHED : 0) | DIDC_POLLEDDEVICE;
    caps->devType = DI8DEVTYPE_JOYSTICK;
    caps->axes = axes_;
    caps->buttons = buttons_;
    caps->povs = povs_;
    return OK;
}

Result JoystickDevice::enumObjects(EnumObjectsCallback callback, void* ref, std::uint32_t flags)
{
    if (callback == nullptr) return INVALID_CALL;
    for (const DeviceObjectInstance& object : objects_) {
        // The instance bits are stripped first, so the filter compares kinds of object and not
        // their numbers.
        if (flags != DIDFT_ALL && (didftGetType(object.type) & flags) == 0) continue;
        if (callback(&object, ref) == DIENUM_STOP) break;
    }
    return OK;
}

Result JoystickDevice::setProperty(PropertyId property, const PropHeader* header)
{
    // Properties are refused while acquired, so a range cannot change between two reads.
    if (header == nullptr || header->headerSize != sizeof(PropHeader) || acquired()) return INVALID_CALL;
    // The header is the first member of the record its size names.
    if (property == DIPROP_RANGE) {
        // The full size is checked before the cast, since the range fields lie behind the header.
        if (header->size != sizeof(PropRange)) return INVALID_CALL;
        return setRange(*reinterpret_cast<const PropRange*>(header));
    }
    if (property == DIPROP_AXISMODE) {
        if (header->size != sizeof(PropDword)) return INVALID_CALL;
        return setAxisMode(*reinterpret_cast<const PropDword*>(header));
    }
    return NOT_AVAILABLE;
}

Result JoystickDevice::setRange(const PropRange& range)
{
    // An empty range is refused too: lMin must be strictly below lMax.
    if (range.lMin >= range.lMax) return INVALID_CALL;
    const Range wanted{range.lMin, range.lMax};
    if (range.diph.how == DIPH_DEVICE) {
        if (range.diph.obj != 0) return INVALID_CALL;
        std::fill(ranges_.begin(), ranges_.end(), wanted);
        return OK;
    }
    if (range.diph.how != DIPH_BYID) return INVALID_CALL;
    // The id holds type and instance together, so it matches one axis at most. An id of a hat or
    // button is not found, as the search ends at axes_.
    for (std::uint32_t i = 0; i < axes_; ++i) {
        if (objects_[i].type != range.diph.obj) continue;
        ranges_[i] = wanted;
        return OK;
    }
    return NOT_AVAILABLE;  // no such axis on this controller
}

// Only absolute axes are delivered.
Result JoystickDevice::setAxisMode(const PropDword& mode) const
{
    if (mode.diph.how != DIPH_DEVICE || mode.diph.obj != 0) return INVALID_CALL;
    if (mode.dwData == DIPROPAXISMODE_ABS) return OK;
    return mode.dwData == DIPROPAXISMODE_REL ? NOT_AVAILABLE : INVALID_CALL;
}

Result JoystickDevice::poll()
{
    const Result live = checkLive();
    if (failed(live)) return live;
    source_->update();
    return OK;
}

std::int32_t JoystickDevice::scaled(std::uint32_t axis, double position) const
{
    const double p = std::isnan(position) ? 0.0 : std::clamp(position, -1.0, 1.0);
    const Range& r = ranges_[axis];
    // Subtracted as doubles, because the span of two 32-bit limits can overflow an int32.
    const double span = static_cast<double>(r.max) - static_cast<double>(r.min);
    return static_cast<std::int32_t>(std::lround(r.min + (p + 1.0) * 0.5 * span));
}

Result JoystickDevice::getDeviceState(std::uint32_t size, void* data)
{
    const Result check = checkRead(size, data);
    if (failed(check)) return check;
    const ControllerReading reading = source_->read();
    JoyState state;
    // The order must match AXIS_SLOTS, or the offsets that enumObjects reports would name other
    // fields than those filled here.
    std::int32_t* axisFields[JOYSTICK_AXES] = {&state.lX,  &state.lY,  &state.lZ,           &state.lRx,
                                               &state.lRy, &state.lRz, &state.rglSlider[0], &state.rglSlider[1]};
    for (std::uint32_t i = 0; i < axes_; ++i) *axisFields[i] = scaled(i, reading.axes[i]);
    // Hats the controller lacks read as centred, so no binding sees them pushed.
    for (std::uint32_t i = 0; i < JOYSTICK_POVS; ++i) state.rgdwPOV[i] = i < povs_ ? reading.povs[i] : POV_CENTRED;
    for (std::uint32_t i = 0; i < buttons_; ++i) state.rgbButtons[i] = reading.buttons[i] ? 0x80 : 0x00;
    std::memcpy(data, &state, sizeof state);
    return OK;
}

}  // namespace plat::input
