// libFuzzer target for the atlas reader: any bytes are loaded as an atlas description next to a small
// valid picture ("fuzz.png", 16 x 16), so inputs that name it reach frame registration.
//
// Invariants checked besides "no fault":
//  - loading is all or nothing: a refused atlas registers no frame and names its file;
//  - an accepted atlas registers frames that lie inside its picture, and removing it removes them all.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/base/Object.h"
#include "engine/base/WarningLog.h"
#include "engine/render/Picture.h"
#include "engine/resources/FrameCache.h"
#include "engine/services/FileSystem.h"
#include "fuzz/FuzzFolder.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    auto& folder = fuzzsupport::FuzzFolder::instance();
    eng::WarningLog::setEchoToStderr(false);  // content warnings are expected here, by the million
    eng::Picture picture(16, 16, eng::Color(90, 160, 220, 255));
    std::string error;
    if (!eng::savePng(picture, (folder.path() / "fuzz.png").string(), &error)) fail("cannot write the picture");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& folder = fuzzsupport::FuzzFolder::instance();
    folder.write("fuzz.plist", std::string_view(reinterpret_cast<const char*>(data), size));
    eng::ReleasePool pool;
    eng::FrameCache cache(eng::FileSystem::instance());
    eng::ResourceError error;
    if (!cache.addFramesFromFile("fuzz.plist", &error)) {
        if (cache.frameCount() != 0) fail("a refused atlas registered frames");
        if (error.file != "fuzz.plist" || error.message.empty()) fail("a refused atlas does not say why");
        return 0;
    }
    for (const std::string& name : cache.framesOfAtlas("fuzz.plist")) {
        const eng::SpriteFrame* f = cache.frame(name);
        if (!f || !f->texture) fail("a registered frame is missing");
        const eng::Rect& r = f->rect;
        if (r.origin.x < 0 || r.origin.y < 0 || r.origin.x + r.size.width > f->texture->pixelWidth() ||
            r.origin.y + r.size.height > f->texture->pixelHeight())
            fail("a frame lies outside its picture");
        (void)f->picture();
    }
    const std::size_t count = cache.frameCount();
    if (cache.removeFramesFromFile("fuzz.plist") != count || cache.frameCount() != 0)
        fail("removing the atlas left frames behind");
    pool.drain();
    return 0;
}
