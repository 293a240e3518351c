/*
 * Wraps an input device so that its calls pass through run, which asks the recorder for a planned
 * fault, forwards to the inner device only when there is none, and logs the outcome. The caller
 * gets the same result the log does. The wrapper holds one reference to the inner device and
 * releases it on destruction.
 */
#include "platform/fake/recording_device.h"

namespace plat::fake {

namespace {

// Widens without a sign change: 0xFFFFFFFF is logged as 4294967295, not -1.
std::int64_t wide(std::uint32_t v) { return static_cast<std::int64_t>(v); }

// The property's own fields, read only from the record the header's size names.
std::vector<Value> propertyArgs(input::PropertyId property, const input::PropHeader* header)
{
    if (header == nullptr) return {wide(property)};
    std::vector<Value> args{wide(property), wide(header->size), wide(header->headerSize), wide(header->obj),
                            wide(header->how)};
    // The declared size must match exactly before the header is read as the larger record. On a
    // mismatch the log gets just the property and the four header fields.
    if (property == input::DIPROP_RANGE && header->size == sizeof(input::PropRange)) {
        const auto* range = reinterpret_cast<const input::PropRange*>(header);
        args.insert(args.end(), {std::int64_t{range->lMin}, std::int64_t{range->lMax}});
    } else if (property == input::DIPROP_AXISMODE && header->size == sizeof(input::PropDword)) {
        args.push_back(wide(reinterpret_cast<const input::PropDword*>(header)->dwData));
    }
    return args;
}

}  // namespace

RecordingDevice::RecordingDevice(InputCallRecorder& recorder, std::string name, input::Device* inner)
    : recorder_(recorder), name_(std::move(name)), inner_(inner)
{
}

RecordingDevice::~RecordingDevice()
{
    // Written straight to the log without asking for a fault, so a plan naming Release has no
    // effect here.
    recorder_.record("Release", {name_}, OK);
    inner_->release();
}

// Logging comes after forward returns, so anything recorded during the call, such as by an
// enumeration callback, stands earlier in the log.
template <class Forward>
Result RecordingDevice::run(std::string_view call, std::vector<Value> args, Forward forward)
{
    Result result = OK;
    if (auto planned = recorder_.fault(name_, call)) {
        result = *planned;
        // Goes to the inner device directly, so the log shows no extra Unacquire and no rule for
        // that call is used up.
        if (result == INPUT_LOST) inner_->unacquire();
    } else {
        result = forward();
    }
    args.insert(args.begin(), name_);
    return recorder_.record(call, std::move(args), result);
}

Result RecordingDevice::getCapabilities(input::DevCaps* caps)
{
    return run("GetCapabilities", {}, [&] { return inner_->getCapabilities(caps); });
}

Result RecordingDevice::enumObjects(input::EnumObjectsCallback callback, void* ref, std::uint32_t flags)
{
    return run("EnumObjects", {wide(flags)}, [&] { return inner_->enumObjects(callback, ref, flags); });
}

Result RecordingDevice::setProperty(input::PropertyId property, const input::PropHeader* header)
{
    return run("SetProperty", propertyArgs(property, header), [&] { return inner_->setProperty(property, header); });
}

Result RecordingDevice::setDataFormat(const input::DataFormat* format)
{
    // A null format is logged as -1, which no widened unsigned size can equal.
    const std::int64_t size = format != nullptr ? wide(format->dataSize) : -1;
    return run("SetDataFormat", {size}, [&] { return inner_->setDataFormat(format); });
}

Result RecordingDevice::setCooperativeLevel(win::Window* window, std::uint32_t flags)
{
    return run("SetCooperativeLevel", {static_cast<const void*>(window), wide(flags)},
               [&] { return inner_->setCooperativeLevel(window, flags); });
}

Result RecordingDevice::acquire()
{
    return run("Acquire", {}, [&] { return inner_->acquire(); });
}

Result RecordingDevice::unacquire()
{
    return run("Unacquire", {}, [&] { return inner_->unacquire(); });
}

Result RecordingDevice::poll()
{
    return run("Poll", {}, [&] { return inner_->poll(); });
}

Result RecordingDevice::getDeviceState(std::uint32_t size, void* data)
{
    return run("GetDeviceState", {wide(size)}, [&] { return inner_->getDeviceState(size, data); });
}

}  // namespace plat::fake
