// TextureCache: textures by name, so each picture the game names is decoded once.
//
// Contract:
//  - The cache retains every texture it holds until remove(), removeUnused() or clear(); a texture
//    handed out stays valid for as long as its user retains it, also after the cache dropped it.
//  - get(name) loads on the first request and returns the same texture afterwards. Loading checks the
//    file's header; the pixels are decoded when the texture is first drawn (see Texture). The bytes come
//    from the cache's source: by default the name is read as a file path; set a source that resolves
//    names through the game's search paths (setSource) before the first load.
//  - A failure returns null and, when `error` is given, a message naming the picture and why
//    ("img/door.png: file not found", "img/door.png: not a PNG or JPEG picture"). Failures are not
//    remembered: a later request tries again (the file may have been written since).
//  - Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Texture.h"

namespace eng {

class TextureCache {
public:
    // Fills `bytes` with the file that `name` stands for, or returns false with `error` set to why
    // (without the name: the cache prefixes it).
    using ByteSource = std::function<bool(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error)>;

    TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    void setSource(ByteSource source);

    // The texture for `name`, decoded on first use. Borrowed: retain it to keep it.
    Texture* get(const std::string& name, std::string* error = nullptr);
    // The texture if it is already cached; never loads.
    Texture* find(const std::string& name) const;
    // Loads bytes the caller already has and caches them under `name`, replacing an entry of that
    // name. Null (and the cache unchanged) when the bytes are not a PNG or JPEG picture.
    Texture* add(const std::string& name, std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // Caches a texture made elsewhere under `name` (retains it), replacing an entry of that name;
    // a null texture removes the entry.
    void add(const std::string& name, Texture* texture);

    bool remove(const std::string& name);
    // Drops the textures that nobody but the cache retains; returns how many.
    std::size_t removeUnused();
    void clear();
    std::size_t size() const { return textures_.size(); }
    // How many pictures were loaded so far (a test sees that a second get() does not load again).
    std::uint64_t decodeCount() const { return decodes_; }

private:
    ByteSource source_;
    std::unordered_map<std::string, Retained<Texture>> textures_;
    std::uint64_t decodes_ = 0;
};

// A texture of the PNG or JPEG bytes that decodes them when first drawn (keeping the bytes); null, with
// the reason, when the header is not a picture's.
Texture* deferredTexture(const std::string& name, std::vector<std::uint8_t> bytes, std::string* error = nullptr);

// The default source: `name` is a file path.
bool readFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace eng
