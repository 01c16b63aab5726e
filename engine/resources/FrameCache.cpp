// FrameCache: reading atlas descriptions, loading their pictures, and the registry of frames by name.
#include "engine/resources/FrameCache.h"

#include <filesystem>

#include "engine/render/Picture.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/JsonDocument.h"
#include "engine/resources/ResourceFiles.h"
#include "engine/services/FileSystem.h"

namespace eng {

namespace {

// Bigger than any picture a renderer can upload in one piece; larger claims are mistakes.
constexpr std::int64_t kMaxAtlasSide = 16384;

// One frame that passed its checks. These are collected outside the registry, so a bad frame late
// in the file leaves the registered ones alone.
struct ParsedFrame {
    std::string name;
    Rect rect;
    Vec2 offset;
    Size sourceSize;
};

// [a, b, ...] of `n` ints in lo..hi.
bool readInts(JsonCheck& check, const JsonAt& obj, std::string_view key, std::size_t n, std::int64_t lo,
              std::int64_t hi, std::int64_t* out, const char* shape) {
    auto v = check.require(obj, key);
    if (!v) return false;
    // Wrong kind, wrong count and a bad element share this text, for example: must be [w, h], 2
    // ints 1..16384. Only the reported place differs: the array itself or the element at fault.
    const std::string msg = JsonCheck::quoted(key) + " must be " + shape + ", " + std::to_string(n) + " ints " +
                            std::to_string(lo) + ".." + std::to_string(hi);
    if ((*v)->kind() != JsonValue::Kind::Array || (*v)->items().size() != n) return check.fail(*v, msg);
    // On a bad element the earlier ones are already in out, so callers must drop the array when
    // this returns false.
    for (std::size_t i = 0; i < n; ++i) {
        JsonAt e = v->element(i);
        if (e->kind() != JsonValue::Kind::Int || e->integer() < lo || e->integer() > hi) return check.fail(e, msg);
        out[i] = e->integer();
    }
    return true;
}

// Fills out only after the last check, so a refused frame leaves it untouched.
bool parseFrame(JsonCheck& check, const JsonAt& at, const std::string& name, const std::int64_t atlasSize[2],
                ParsedFrame& out) {
    const std::string what = "frame \"" + name + "\"";
    if (!check.objectWithKeys(at, what, {"rect", "rotated", "offset", "sourceSize"})) return false;
    std::int64_t r[4];
    if (!readInts(check, at, "rect", 4, 0, kMaxAtlasSide, r, "[x, y, w, h]")) return false;
    // Both sides were limited to 16384 just above, so the sums cannot overflow. In a picture 256
    // wide, x 200 with w 56 ends at 256 and passes; w 57 is refused.
    if (r[0] + r[2] > atlasSize[0] || r[1] + r[3] > atlasSize[1])
        return check.fail(*JsonCheck::get(at, "rect"),
                          "\"rect\" must lie inside the atlas picture (" + std::to_string(atlasSize[0]) + "x" +
                              std::to_string(atlasSize[1]) + ")");
    auto rotated = check.require(at, "rotated");
    if (!rotated) return false;
    if ((*rotated)->kind() != JsonValue::Kind::Bool)
        return check.fail(*rotated, "\"rotated\" must be true or false");
    if ((*rotated)->boolean())
        return check.fail(*rotated, "\"rotated\" must be false: version 1 atlases hold upright frames only");
    // readPair takes a missing key as fine, so the key has to be required separately to make it
    // mandatory.
    if (!check.require(at, "offset")) return false;
    Vec2 offset;
    if (!check.readPair(at, "offset", -kMaxAtlasSide, kMaxAtlasSide, offset, "[x, y]")) return false;
    std::int64_t src[2];
    if (!readInts(check, at, "sourceSize", 2, 0, kMaxAtlasSide, src, "[w, h]")) return false;
    out.name = name;
    out.rect = Rect(static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2]),
                    static_cast<float>(r[3]));
    out.offset = offset;
    out.sourceSize = Size(static_cast<float>(src[0]), static_cast<float>(src[1]));
    return true;
}

}  // namespace

PictureRef SpriteFrame::picture() const {
    PictureRef p;
    // Without a texture there is no scale to divide by; the caller gets a default PictureRef.
    if (!texture) return p;
    const float ppu = texture->pixelsPerUnit();
    p.texture = texture;
    p.region = rect;
    p.size = Size(sourceSize.width / ppu, sourceSize.height / ppu);
    // The kept pixels sit centred in the original picture, moved by the offset (y up).
    const float w = rect.size.width / ppu, h = rect.size.height / ppu;
    // Example with 2 pixels per unit: an original of 100x80, kept pixels of 40x20 and an offset of
    // (10, -5) give a size of 50x40 and w, h of 20, 10. The place is then x = 15 + 5 = 20 and y =
    // 15 - 2.5 = 12.5.
    p.placed = Rect((p.size.width - w) / 2 + offset.x / ppu, (p.size.height - h) / 2 + offset.y / ppu, w, h);
    return p;
}

FrameCache& FrameCache::instance() {
    // Leaked on purpose: frames retain textures that nodes may still release during static destruction.
    static FrameCache* cache = new FrameCache(FileSystem::instance());
    return *cache;
}

FrameCache::FrameCache(FileSystem& fs) : fs_(fs) {}

bool FrameCache::addFramesFromFile(const std::string& atlasFile, ResourceError* error) {
    // Stands in when the caller passed no error, so the code below can write through err without
    // testing for null.
    ResourceError local;
    ResourceError& err = error ? *error : local;
    err.clear();

    std::string fullPath, text;
    if (!findResource(fs_, atlasFile, "atlas", fullPath, &err)) return false;
    if (!readResourceText(fs_, atlasFile, fullPath, "atlas", text, &err)) return false;

    JsonDocument doc;
    if (!doc.parse(text, atlasFile, &err)) return false;
    // The checker goes back to the document's text to find the line and column of a failure, so
    // doc has to stay alive and unchanged while checks run.
    JsonCheck check(doc);
    JsonAt top(doc.root());
    // Hands the checker's recorded failure to the caller. It must run after a check has failed,
    // since it copies whatever error is there.
    auto failed = [&] {
        err = check.error();
        return false;
    };

    if (!check.objectWithKeys(top, "an atlas description", {"format", "version", "picture", "size", "frames"}))
        return failed();
    auto format = check.require(top, "format");
    if (!format) return failed();
    if ((*format)->kind() != JsonValue::Kind::String || (*format)->string() != "glimmerhold-atlas") {
        check.fail(*format, "\"format\" must be \"glimmerhold-atlas\"");
        return failed();
    }
    auto version = check.require(top, "version");
    if (!version) return failed();
    if ((*version)->kind() != JsonValue::Kind::Int || (*version)->integer() != 1) {
        check.fail(*version, "\"version\" must be 1 (the only atlas version this reader knows)");
        return failed();
    }
    std::string pictureName;
    if (!check.require(top, "picture") || !check.readString(top, "picture", pictureName, true)) return failed();
    std::int64_t size[2];
    if (!readInts(check, top, "size", 2, 1, kMaxAtlasSide, size, "[w, h]")) return failed();
    auto framesAt = check.require(top, "frames");
    if (!framesAt) return failed();
    if ((*framesAt)->kind() != JsonValue::Kind::Object) {
        check.fail(*framesAt, "\"frames\" must be an object of frame name to frame");
        return failed();
    }

    // The parser refuses repeated keys, so no name occurs twice in this list.
    std::vector<ParsedFrame> parsed;
    parsed.reserve((*framesAt)->members().size());
    for (const auto& m : (*framesAt)->members()) {
        JsonAt fa = framesAt->member(m);
        if (m.key.empty()) {
            check.fail(fa, "frame names must not be empty");
            return failed();
        }
        ParsedFrame f;
        if (!parseFrame(check, fa, m.key, size, f)) return failed();
        parsed.push_back(std::move(f));
    }

    // The picture lives next to the description, whatever search path found the description.
    const std::string picturePath = (std::filesystem::path(fullPath).parent_path() / pictureName).string();
    FileBytes bytes = fs_.readBytes(picturePath);
    // Picture trouble is reported at the "picture" value of the description, the place where the
    // user can correct the name.
    auto pictureError = [&](const std::string& why) {
        check.fail(*JsonCheck::get(top, "picture"), "atlas picture \"" + pictureName + "\": " + why);
        return failed();
    };
    if (!bytes) return pictureError(bytes.error);
    // The atlas is decoded when one of its frames is first drawn; its header is checked now.
    std::string decodeError;
    int width = 0, height = 0;
    if (!Picture::readSize(bytes.bytes, pictureName, &width, &height, &decodeError))
        return pictureError(decodeError.empty() ? "cannot decode it" : decodeError);
    // The frame rectangles were checked against the declared size. Only when that equals the real
    // size are they known to lie inside the real picture as well.
    if (width != size[0] || height != size[1]) {
        check.fail(*JsonCheck::get(top, "size"),
                   "\"size\" must match the atlas picture, which is " + std::to_string(width) + "x" +
                       std::to_string(height));
        return failed();
    }
    // The file's bytes are moved away here, so the header check above has to come first. The local
    // reference keeps the texture alive until the frames have taken theirs.
    Retained<Texture> texture(deferredTexture(pictureName, std::move(bytes.bytes)));
    if (!texture) return pictureError("cannot make a texture of it");

    // Everything checked: only now touch the registry.
    removeFramesFromFile(atlasFile);
    std::vector<std::string>& names = atlases_[atlasFile];
    names.reserve(parsed.size());
    for (ParsedFrame& f : parsed) {
        SpriteFrame sf;
        sf.texture = texture;
        sf.rect = f.rect;
        sf.offset = f.offset;
        sf.sourceSize = f.sourceSize;
        sf.atlas = atlasFile;
        // This may overwrite a frame of another atlas, whose name list still holds the name. The
        // atlas field decides who owns it: when a.plist and then b.plist bring star.png, the entry
        // says b.plist, and removing a.plist passes over it.
        frames_[f.name] = std::move(sf);
        // The name is moved out only now, after it has served as the key above.
        names.push_back(std::move(f.name));
    }
    return true;
}

std::size_t FrameCache::removeFramesFromFile(const std::string& atlasFile) {
    auto it = atlases_.find(atlasFile);
    if (it == atlases_.end()) return 0;
    std::size_t removed = 0;
    for (const std::string& name : it->second) {
        auto f = frames_.find(name);
        // A later atlas may have taken the name over; its frame stays.
        if (f != frames_.end() && f->second.atlas == atlasFile) {
            frames_.erase(f);
            ++removed;
        }
    }
    // The list goes last, since the loop reads the names from it. An atlas whose names were all
    // taken over is still unloaded here, with 0 returned.
    atlases_.erase(it);
    return removed;
}

void FrameCache::removeAllFrames() {
    frames_.clear();
    atlases_.clear();
}

const SpriteFrame* FrameCache::frame(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : &it->second;
}

std::vector<std::string> FrameCache::framesOfAtlas(const std::string& atlasFile) const {
    std::vector<std::string> out;
    auto it = atlases_.find(atlasFile);
    if (it == atlases_.end()) return out;
    // Uses the same ownership test as the removal, so a name lost to a later atlas is left out and
    // the rest keep the description's order.
    for (const std::string& name : it->second) {
        auto f = frames_.find(name);
        if (f != frames_.end() && f->second.atlas == atlasFile) out.push_back(name);
    }
    return out;
}

}  // namespace eng
