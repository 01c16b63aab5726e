// TextureCache: decode-once lookup of textures by name.
#include "engine/render/TextureCache.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace eng {

// The existence and folder tests run before the open, so those two cases get their own message
// instead of a bare system error. An empty file counts as read and gives zero bytes; judging the
// content is left to the caller.
bool readFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        error = "file not found";
        return false;
    }
    if (std::filesystem::is_directory(path, ec)) {
        error = "is a folder, not a picture file";
        return false;
    }
    // Opening at the end (ate) lets tellg() report the size at once; the read below first has to
    // seek back to the start.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = std::string("cannot open the file (") + std::strerror(errno) + ")";
        return false;
    }
    // One read of the file's size (a font is megabytes: a byte-wise read grew the buffer many times).
    const std::streamoff size = in.tellg();
    if (size < 0) {
        error = "cannot read the file";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "cannot read the file";
        return false;
    }
    return true;
}

TextureCache::TextureCache() : source_(readFileBytes) {}

void TextureCache::setSource(ByteSource source) {
    // An empty function puts the file reader back, so source_ can be called in get() without a
    // check. Textures already cached stay as they are.
    source_ = source ? std::move(source) : ByteSource(readFileBytes);
}

Texture* TextureCache::find(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

Texture* TextureCache::get(const std::string& name, std::string* error) {
    if (Texture* t = find(name)) return t;
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (!source_(name, bytes, why)) {
        if (error) *error = name + ": " + why;
        return nullptr;
    }
    return add(name, bytes, error);
}

Texture* TextureCache::add(const std::string& name, std::span<const std::uint8_t> bytes, std::string* error) {
    // Counted before the header is checked, so a picture that is then refused counts too.
    ++decodes_;
    // The span is only borrowed, while the deferred texture keeps the bytes for later decoding,
    // hence the copy.
    Texture* t = deferredTexture(name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error);
    if (!t) return nullptr;
    add(name, t);
    return t;
}

Texture* deferredTexture(const std::string& name, std::vector<std::uint8_t> bytes, std::string* error) {
    int width = 0, height = 0;
    if (!Picture::readSize(bytes, name, &width, &height, error)) return nullptr;
    // The file's bytes stay (a tenth of the pixels, or less) so the pixels can come back without a read.
    auto kept = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    // The lambda holds its own name and size and shares the bytes, so it can run long after this
    // function has returned. It passes on the width and height read from the header, the same ones
    // the texture is created with.
    return Texture::createDeferred(
        [kept, name, width, height](std::uint8_t* rgba, std::size_t stride, std::string* why) {
            return Picture::decodeInto(*kept, name, rgba, stride, width, height, why);
        },
        width, height, name);
}

void TextureCache::add(const std::string& name, Texture* texture) {
    if (!texture) {
        textures_.erase(name);
        return;
    }
    textures_[name] = texture;
}

bool TextureCache::remove(const std::string& name) { return textures_.erase(name) > 0; }

std::size_t TextureCache::removeUnused() {
    std::size_t removed = 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the cache's own reference. Erasing returns the next entry, which keeps
        // the loop valid.
        if (it->second->retainCount() == 1) {
            it = textures_.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

void TextureCache::clear() { textures_.clear(); }

}  // namespace eng
