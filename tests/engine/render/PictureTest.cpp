// Pictures: PNG round trips, JPEG decoding, sizes from headers, clear errors for bad files, the deferred
// decode of file textures, and the load-once cache.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A folder of its own per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "glim-render-XXXXXX").string();
        path_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Every pixel different, with alpha from opaque to fully transparent, so a channel mix-up, a row
// flip or premultiplication shows.
Picture gradient(int w, int h) {
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.set(x, y, Color(static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 40),
                              static_cast<std::uint8_t>(200 - x * 10), static_cast<std::uint8_t>(255 - (x + y * w) * 7)));
    return p;
}

std::vector<std::uint8_t> pngOf(const Picture& p) {
    std::string error;
    std::vector<std::uint8_t> bytes = encodePng(p, &error);
    EXPECT_FALSE(bytes.empty()) << error;
    return bytes;
}

TEST(Picture, PngRoundTripKeepsEveryPixelAndAlpha) {
    const Picture original = gradient(7, 5);
    std::string error;
    const Picture back = Picture::decode(pngOf(original), "gradient.png", &error);
    ASSERT_FALSE(back.empty()) << error;
    EXPECT_EQ(back.width(), 7);
    EXPECT_EQ(back.height(), 5);
    EXPECT_EQ(back.pixels(), original.pixels());
    EXPECT_EQ(back.at(0, 0), original.at(0, 0));
    EXPECT_EQ(back.at(6, 4).a, 255 - 34 * 7);
}

TEST(Picture, SavedScreenshotLoadsBackAndLeavesNoPartialFile) {
    TempDir dir;
    const std::string path = dir.file("shot.png");
    std::string error;
    ASSERT_TRUE(savePng(gradient(4, 3), path, &error)) << error;
    EXPECT_FALSE(fs::exists(path + ".partial"));
    const Picture back = Picture::loadFile(path, &error);
    ASSERT_FALSE(back.empty()) << error;
    EXPECT_EQ(back.pixels(), gradient(4, 3).pixels());

    EXPECT_FALSE(savePng(gradient(4, 3), dir.file("no/such/folder/shot.png"), &error));
    EXPECT_NE(error.find("no/such/folder/shot.png"), std::string::npos) << error;
    EXPECT_FALSE(savePng(Picture(), dir.file("empty.png"), &error));
    EXPECT_FALSE(fs::exists(dir.file("empty.png")));
}

TEST(Picture, DecodesJpegWrittenBySdlImage) {
    // Left half red, right half blue; JPEG is lossy, so compare with a tolerance well inside the gap.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_Rect left{0, 0, 16, 16}, right{16, 0, 16, 16};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 220, 20, 20, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 20, 20, 220, 255));
    TempDir dir;
    const std::string path = dir.file("halves.jpg");
    ASSERT_EQ(IMG_SaveJPG(s, path.c_str(), 95), 0) << SDL_GetError();
    SDL_FreeSurface(s);

    std::string error;
    const Picture p = Picture::loadFile(path, &error);
    ASSERT_FALSE(p.empty()) << error;
    EXPECT_EQ(p.width(), 32);
    EXPECT_EQ(p.height(), 16);
    const Color l = p.at(4, 8), r = p.at(28, 8);
    EXPECT_GT(l.r, 180);
    EXPECT_LT(l.b, 60);
    EXPECT_GT(r.b, 180);
    EXPECT_LT(r.r, 60);
    EXPECT_EQ(l.a, 255);
}

// Bytes that are no picture, and a word the message about them must hold.
struct BadBytes {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* why;
};

std::vector<BadBytes> notPictures() {
    return {
        {"img/empty.png", {}, "empty"},
        {"img/text.png", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "not a PNG or JPEG"},
        {"img/gif.png", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, "not a PNG or JPEG"},
    };
}

TEST(Picture, BadFilesFailWithTheNameAndTheReason) {
    const std::vector<std::uint8_t> png = pngOf(gradient(16, 16));
    std::vector<BadBytes> cases = notPictures();
    cases.push_back({"img/truncated.png", std::vector<std::uint8_t>(png.begin(), png.begin() + 40), "PNG"});
    cases.push_back({"img/truncated.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F'}, "JPEG"});
    for (const BadBytes& c : cases) {
        std::string error;
        const Picture p = Picture::decode(c.bytes, c.name, &error);
        EXPECT_TRUE(p.empty()) << c.name;
        EXPECT_EQ(error.rfind(c.name, 0), 0u) << "message should start with the name: " << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.name << ": " << error;
    }

    std::string error;
    EXPECT_TRUE(Picture::loadFile("/nonexistent/door.png", &error).empty());
    EXPECT_NE(error.find("/nonexistent/door.png"), std::string::npos) << error;
}

TEST(Picture, TheHeaderGivesTheSizeAndDecodingIntoABufferGivesThePixels) {
    const Picture g = gradient(5, 3);
    const std::vector<std::uint8_t> png = pngOf(g);
    int w = 0, h = 0;
    ASSERT_TRUE(Picture::readSize(png, "g.png", &w, &h));
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    // Into a buffer with a wider stride than the picture's rows: every row lands where it belongs.
    std::vector<std::uint8_t> buffer(3 * 32, 0xAB);
    std::string error;
    ASSERT_TRUE(Picture::decodeInto(png, "g.png", buffer.data(), 32, 5, 3, &error)) << error;
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(std::memcmp(buffer.data() + y * 32, g.data() + y * g.stride(), g.stride()), 0) << "row " << y;
        EXPECT_EQ(buffer[static_cast<std::size_t>(y) * 32 + 20], 0xAB) << "past the row";
    }
    EXPECT_FALSE(Picture::decodeInto(png, "g.png", buffer.data(), 32, 4, 3, &error)) << "not the size expected";

    // A JPEG's size sits in its frame header, after whatever segments come first.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 7, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    TempDir dir;
    const std::string jpgPath = dir.file("p.jpg");
    ASSERT_EQ(IMG_SaveJPG(s, jpgPath.c_str(), 90), 0);
    SDL_FreeSurface(s);
    std::ifstream in(jpgPath, std::ios::binary);
    const std::vector<std::uint8_t> jpg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(Picture::readSize(jpg, "p.jpg", &w, &h));
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 4);

    std::vector<BadBytes> cases = notPictures();
    cases.push_back({"img/short.png", std::vector<std::uint8_t>(png.begin(), png.begin() + 20), "PNG"});
    cases.push_back({"img/short.jpg", std::vector<std::uint8_t>(jpg.begin(), jpg.begin() + 30), "JPEG"});
    for (const BadBytes& c : cases) {
        EXPECT_FALSE(Picture::readSize(c.bytes, c.name, &w, &h, &error)) << c.name;
        EXPECT_EQ(error.rfind(c.name, 0), 0u) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.name << ": " << error;
    }
}

TEST(Texture, AFilePictureIsDecodedWhenFirstNeededAndLetGoWhileNothingDrawsIt) {
    ReleasePool pool;
    const Picture g = gradient(4, 4);
    Retained<Texture> t = deferredTexture("g.png", pngOf(g));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->pixelWidth(), 4);
    EXPECT_FALSE(t->isDecoded()) << "nothing asked for the pixels yet";
    EXPECT_EQ(t->picture().pixels(), g.pixels());
    EXPECT_FALSE(t->isOpaque());

    // Drawn within the idle time it stays; left alone longer it lets go, and comes back the same.
    for (std::uint64_t i = 0; i < Texture::kIdleFrames; ++i) Texture::releaseIdlePictures();
    t->markDrawn();
    for (std::uint64_t i = 0; i < Texture::kIdleFrames; ++i) Texture::releaseIdlePictures();
    EXPECT_TRUE(t->isDecoded());
    Texture::releaseIdlePictures();
    EXPECT_FALSE(t->isDecoded());
    EXPECT_EQ(t->picture().pixels(), g.pixels());

    // A renderer's buffer is filled straight from the file when the pixels are not in memory.
    t->releasePixels();
    std::vector<std::uint8_t> buffer(4 * 16);
    ASSERT_TRUE(t->copyPixelsInto(buffer.data(), 16));
    EXPECT_EQ(buffer, g.pixels());
    EXPECT_FALSE(t->isDecoded()) << "the copy went to the buffer only";

    // Bytes whose header is a picture's but whose data is not decode to nothing, and say why.
    std::vector<std::uint8_t> broken = pngOf(g);
    broken.resize(40);
    Retained<Texture> b = deferredTexture("broken.png", broken);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->picture().empty());
    EXPECT_NE(b->decodeError().find("broken.png"), std::string::npos) << b->decodeError();

    // Pictures made in memory are never let go.
    Retained<Texture> kept = Texture::create(gradient(2, 2), "made");
    for (std::uint64_t i = 0; i <= Texture::kIdleFrames; ++i) Texture::releaseIdlePictures();
    EXPECT_TRUE(kept->isDecoded());
}

TEST(Texture, AfterARoomChangeWhatTheNextDrawnFrameLeavesOutIsLetGoAtTheNextStep) {
    ReleasePool pool;
    Retained<Texture> left = deferredTexture("left.png", pngOf(gradient(4, 4)));
    Retained<Texture> shared = deferredTexture("shared.png", pngOf(gradient(4, 4)));
    ASSERT_TRUE(left && shared);
    (void)left->picture();
    (void)shared->picture();
    left->markDrawn();
    shared->markDrawn();
    Texture::releaseIdlePictures();
    Texture::releaseUndrawnAfterNextFrame();
    Texture::releaseIdlePictures();  // a step without a drawn frame decides nothing
    EXPECT_TRUE(left->isDecoded());
    shared->markDrawn();  // the new room's first frame draws only what the rooms share
    Texture::frameDrawn();
    EXPECT_TRUE(left->isDecoded()) << "let go at the next step, not in the middle of a frame";
    Texture::releaseIdlePictures();
    EXPECT_FALSE(left->isDecoded());
    EXPECT_TRUE(shared->isDecoded());
    // Later frames without a request keep what they leave out for the idle time again.
    (void)left->picture();
    left->markDrawn();
    Texture::releaseIdlePictures();
    Texture::frameDrawn();
    Texture::releaseIdlePictures();
    EXPECT_TRUE(left->isDecoded());
}

TEST(TextureCache, DecodesOncePerNameAndNamesTheFileOnFailure) {
    TempDir dir;
    const std::string good = dir.file("door.png");
    writeBytes(good, pngOf(gradient(3, 3)));

    ReleasePool pool;
    TextureCache cache;
    std::string error;
    Texture* first = cache.get(good, &error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(cache.get(good), first);
    EXPECT_EQ(cache.decodeCount(), 1u);
    EXPECT_EQ(first->pixelWidth(), 3);
    EXPECT_EQ(first->name(), good);

    // Missing, then written: the failure is not remembered.
    const std::string late = dir.file("late.png");
    EXPECT_EQ(cache.get(late, &error), nullptr);
    EXPECT_NE(error.find(late), std::string::npos) << error;
    EXPECT_NE(error.find("not found"), std::string::npos) << error;
    writeBytes(late, pngOf(gradient(2, 2)));
    EXPECT_NE(cache.get(late, &error), nullptr) << error;

    const std::string bad = dir.file("bad.png");
    writeBytes(bad, {'n', 'o', 'p', 'e'});
    EXPECT_EQ(cache.get(bad, &error), nullptr);
    EXPECT_EQ(error.rfind(bad, 0), 0u) << error;
    EXPECT_EQ(cache.size(), 2u);
}

TEST(TextureCache, NamesResolveThroughTheSourceAndUnusedTexturesCanBeDropped) {
    ReleasePool pool;
    const std::vector<std::uint8_t> png = pngOf(gradient(2, 2));
    TextureCache cache;
    std::vector<std::string> asked;
    cache.setSource([&](const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) {
        asked.push_back(name);
        if (name != "img/a.png") {
            error = "not in any search path";
            return false;
        }
        bytes = png;
        return true;
    });
    Retained<Texture> kept = cache.get("img/a.png");
    ASSERT_TRUE(kept);
    std::string error;
    EXPECT_EQ(cache.get("img/b.png", &error), nullptr);
    EXPECT_EQ(error, "img/b.png: not in any search path");
    EXPECT_EQ(asked, (std::vector<std::string>{"img/a.png", "img/b.png"}));

    pool.drain();  // the autorelease of create() is the frame's, not a holder
    EXPECT_EQ(cache.removeUnused(), 0u);  // `kept` still holds it
    kept.reset();
    EXPECT_EQ(cache.removeUnused(), 1u);
    EXPECT_EQ(cache.find("img/a.png"), nullptr);
}

}  // namespace
}  // namespace eng
