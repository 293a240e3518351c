#pragma once

#include <memory>
#include <string>

#include "platform/dmusic/segment.h"
#include "platform/dmusic/types.h"
#include "platform/ref_counted.h"
#include "platform/result.h"

namespace plat::dmusic {

// Makes wave segments from RIFF/WAVE images in memory or in files. Other
// kinds of file (MIDI among them) fail to load.
class Loader : public RefCounted {
public:
    // Relative file names are looked up from this folder.
    virtual Result setSearchDirectory(Guid klass, const char* path, bool clear);
    virtual Result getObject(const ObjectDesc* desc, Guid iid, Segment** out);
    virtual Result loadObjectFromFile(Guid klass, Guid iid, const char* path, Segment** out);

protected:
    virtual Segment* makeSegment(std::shared_ptr<const Wave> wave);

private:
    Result segmentFrom(const std::uint8_t* image, std::size_t size, Segment** out);

    std::string searchDirectory_;
};

}  // namespace plat::dmusic
