// Font: fontconfig picks the face, SDL2_ttf (FreeType) measures and rasterises it.
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <future>
#include <mutex>
#include <tuple>


namespace eng {

// One installed face fontconfig lists, with what decides the choice.
struct FontCandidate {
    std::string path;
    int index = 0;
    std::string family;
    int cjk = 0;          // how many of kCjkLangs the face covers
    bool latin = false;
    bool scalable = false;
    bool proportional = false;
    bool upright = false;
    int weightDistance = 0;

    // Best first.
    auto key() const {
        // Tuples compare left to right and false sorts before true, so counts are negated and
        // wanted flags inverted. A face with four CJK languages and no Latin (-4, true) therefore
        // beats one with three and Latin (-3, false). Path and index settle the remaining ties.
        return std::make_tuple(-cjk, !latin, !scalable, !proportional, !upright, weightDistance, path, index);
    }
};

namespace {

void setError(std::string* error, const std::string& message) {
    if (error) *error = message;
}

// The game's languages that need more than Latin, and Latin itself.
const char* const kCjkLangs[] = {"zh-cn", "zh-tw", "ja", "ko"};

bool covers(FcLangSet* langs, const char* lang) {
    // Only a different language is refused: a match that differs just in territory also counts as
    // covered. A null set covers nothing.
    return langs && FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang)) != FcLangDifferentLang;
}

std::vector<FontCandidate> listFaces() {
    std::vector<FontCandidate> out;
    // A configuration of our own, destroyed after the listing: the process-wide one that FcInit() keeps
    // would hold fontconfig's parse state until exit, and nothing else here needs it.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return out;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_LANG, FC_SCALABLE, FC_SPACING,
                                            FC_SLANT, FC_WEIGHT, nullptr);
    FcFontSet* set = FcFontList(config, pattern, objects);
    if (set) {
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* f = set->fonts[i];
            FcChar8* file = nullptr;
            // The strings read here belong to the pattern, so they are copied into the candidate
            // before the set is destroyed. A face without a file path cannot be opened and is
            // skipped.
            if (FcPatternGetString(f, FC_FILE, 0, &file) != FcResultMatch || !file) continue;
            FontCandidate c;
            c.path = reinterpret_cast<const char*>(file);
            int index = 0;
            if (FcPatternGetInteger(f, FC_INDEX, 0, &index) == FcResultMatch) c.index = index;
            FcChar8* family = nullptr;
            if (FcPatternGetString(f, FC_FAMILY, 0, &family) == FcResultMatch && family)
                c.family = reinterpret_cast<const char*>(family);
            FcLangSet* langs = nullptr;
            if (FcPatternGetLangSet(f, FC_LANG, 0, &langs) != FcResultMatch) langs = nullptr;
            // A face without language data stays in the list with cjk 0 and latin false, so it
            // ranks behind every face with known coverage but can still be the last resort.
            for (const char* l : kCjkLangs) c.cjk += covers(langs, l) ? 1 : 0;
            c.latin = covers(langs, "en");
            FcBool scalable = FcFalse;
            c.scalable = FcPatternGetBool(f, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable;
            int spacing = FC_PROPORTIONAL;
            // A missing property counts as the preferred value, here and for slant and weight
            // below, so a face is not ranked down for what it leaves unsaid.
            if (FcPatternGetInteger(f, FC_SPACING, 0, &spacing) != FcResultMatch) spacing = FC_PROPORTIONAL;
            c.proportional = spacing == FC_PROPORTIONAL;
            int slant = FC_SLANT_ROMAN;
            if (FcPatternGetInteger(f, FC_SLANT, 0, &slant) != FcResultMatch) slant = FC_SLANT_ROMAN;
            c.upright = slant == FC_SLANT_ROMAN;
            int weight = FC_WEIGHT_REGULAR;
            if (FcPatternGetInteger(f, FC_WEIGHT, 0, &weight) != FcResultMatch) weight = FC_WEIGHT_REGULAR;
            c.weightDistance = std::abs(weight - FC_WEIGHT_REGULAR);
            out.push_back(std::move(c));
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    std::sort(out.begin(), out.end(), [](const FontCandidate& a, const FontCandidate& b) { return a.key() < b.key(); });
    return out;
}

// The face list of shared(), when prepareShared() started it on a thread of its own.
std::future<std::vector<FontCandidate>>& pendingFaces() {
    // Invalid until prepareShared() assigns it, and invalid again once shared() has taken the
    // result; valid() is how shared() tells whether a listing was started.
    static std::future<std::vector<FontCandidate>> faces;
    return faces;
}

// Turns a size into whole quarter units, the key of the size cache: 30 gives 120, and 16.1 gives
// 64, the same as 16. Zero and negative sizes clamp to key 1, huge ones to 16384, and NaN or
// infinity becomes 4, which is size 1.
int sizeKey(float size) {
    if (!std::isfinite(size)) return 4;
    return static_cast<int>(std::lround(std::clamp(size, 0.25f, 4096.0f) * 4.0f));
}

constexpr std::size_t kMaxOpenSizes = 32;

// Maps the whole file read-only (a font is replaced by writing a new file, never rewritten in place, so
// the mapping stays valid while the face is open).
bool mapFile(const std::string& path, const std::uint8_t*& data, std::size_t& size, std::string& why) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = errno == ENOENT ? "file not found" : std::string("cannot open the file (") + std::strerror(errno) + ")";
        return false;
    }
    struct stat st {};
    const bool statted = fstat(fd, &st) == 0;
    // A folder can be opened read-only without an error, so the file type has to be checked before
    // mapping.
    if (!statted || !S_ISREG(st.st_mode)) {
        why = statted && S_ISDIR(st.st_mode) ? "is a folder, not a font file" : "cannot read the file";
        close(fd);
        return false;
    }
    // mmap() refuses a length of zero, and atSize() passes the size to SDL as an int, hence the
    // upper limit.
    if (st.st_size <= 0 || st.st_size > INT32_MAX) {
        why = "the file is empty or too large";
        close(fd);
        return false;
    }
    void* mapped = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // The mapping stays valid after its descriptor is closed, so no descriptor is held for the
    // life of the font.
    close(fd);
    if (mapped == MAP_FAILED) {
        why = std::string("cannot read the file (") + std::strerror(errno) + ")";
        return false;
    }
    data = static_cast<const std::uint8_t*>(mapped);
    size = static_cast<std::size_t>(st.st_size);
    return true;
}

}  // namespace

// Fills in a Font step by step; on an early return its destructor releases whatever was acquired
// so far, so the failure paths need no clean-up of their own.
std::unique_ptr<Font> Font::openFile(const std::string& path, int faceIndex, std::string* error) {
    std::unique_ptr<Font> font(new Font());
    std::string why;
    if (!mapFile(path, font->bytes_, font->size_, why)) {
        setError(error, "font " + path + ": " + why);
        return nullptr;
    }
    if (TTF_Init() != 0) {
        setError(error, std::string("font ") + path + ": cannot start the font renderer (" + TTF_GetError() + ")");
        return nullptr;
    }
    // Set only after TTF_Init() succeeded, so that the destructor makes exactly one matching
    // TTF_Quit() call.
    font->ttfStarted_ = true;
    font->path_ = path;
    font->faceIndex_ = faceIndex;
    // Open one size now so a file that is not a font fails here, not at the first text.
    SDL_ClearError();
    // The probe stays in the size cache, where covers() asks for the same size.
    TTF_Font* probe = font->atSize(16);
    if (!probe) {
        const char* sdlWhy = TTF_GetError();
        setError(error, "font " + path + " (face " + std::to_string(faceIndex) + "): not a usable font (" +
                            (sdlWhy && *sdlWhy ? sdlWhy : "unknown format") + ")");
        return nullptr;
    }
    const char* family = TTF_FontFaceFamilyName(probe);
    font->family_ = family ? family : "";
    return font;
}

std::unique_ptr<Font> Font::openSystem(std::string* error) { return openBest(listFaces(), error); }

std::unique_ptr<Font> Font::openBest(const std::vector<FontCandidate>& faces, std::string* error) {
    if (faces.empty()) {
        setError(error, "no font found: fontconfig lists no installed fonts (install a TrueType font package "
                        "that covers Chinese, Japanese and Korean, such as fonts-wqy-microhei)");
        return nullptr;
    }
    std::string firstError;
    // Expects the list best first, as listFaces() sorts it. A face that fails to open is passed
    // over, and only the first failure is kept, which concerns the highest-ranked face.
    for (const FontCandidate& c : faces) {
        std::string why;
        if (auto font = openFile(c.path, c.index, &why)) {
            if (!c.family.empty()) font->family_ = c.family;
            return font;
        }
        if (firstError.empty()) firstError = why;
    }
    setError(error, "no usable font: none of the " + std::to_string(faces.size()) +
                        " fonts fontconfig lists could be opened (first failure: " + firstError + ")");
    return nullptr;
}

Font* Font::shared(std::string* error) {
    static std::unique_ptr<Font> font;
    static std::string why;
    static bool tried = false;
    if (!tried) {
        // Set before the search, so a failure is remembered too: later calls return null with the
        // same stored reason and do not search again.
        tried = true;
        std::future<std::vector<FontCandidate>>& pending = pendingFaces();
        // Waits for the background listing if one was started, otherwise lists on this thread.
        // get() may be called only once per future, which the tried flag ensures.
        font = openBest(pending.valid() ? pending.get() : listFaces(), &why);
    }
    if (!font) setError(error, why);
    return font.get();
}

void Font::prepareShared() {
    // Reading fontconfig's configuration is most of a cold start's font cost and needs nothing of the
    // game: it runs beside the start-up work until the first text needs the face. Only the listing runs
    // there (fontconfig on a configuration of its own); the face is opened on the caller's thread.
    static std::once_flag once;
    // Launched with std::launch::async so that the listing really gets its own thread and is not
    // deferred until get().
    std::call_once(once, [] { pendingFaces() = std::async(std::launch::async, listFaces); });
}

// The order matters: the open sizes read from the mapped bytes and need the library running, so
// they close first, then the library is released, and the mapping goes last.
Font::~Font() {
    for (auto& [key, f] : sizes_) TTF_CloseFont(f);
    sizes_.clear();
    if (ttfStarted_) TTF_Quit();
    if (bytes_) munmap(const_cast<std::uint8_t*>(bytes_), size_);
}

// Returns a handle owned by the cache. Callers must not close it or keep it, since a later call
// with another size may evict and close it.
TTF_Font* Font::atSize(float size) const {
    const int key = sizeKey(size);
    auto it = sizes_.find(key);
    if (it != sizes_.end()) {
        auto r = std::find(recent_.begin(), recent_.end(), key);
        // Moves the key to the back and keeps the order of the others: with 64, 120, 80 a hit on
        // 64 leaves 120, 80, 64.
        if (r != recent_.end() && r + 1 != recent_.end()) std::rotate(r, r + 1, recent_.end());
        return it->second;
    }
    // SDL reads straight from the mapping without copying it, so bytes_ must outlive every open
    // size.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_, static_cast<int>(size_));
    if (!rw) return nullptr;
    // FreeType's pixel size is ptsize * dpi / 72: 18 dpi makes one point a quarter pixel, which keeps
    // fractional sizes without rounding them to whole pixels.
    TTF_Font* f = TTF_OpenFontIndexDPIRW(rw, 1, key, faceIndex_, 18, 18);
    // The 1 passed above gives rw to SDL_ttf, which closes it on failure as well, so there is
    // nothing to free here.
    if (!f) return nullptr;
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT_SUBPIXEL);
    TTF_SetFontKerning(f, 1);
    // Evicts only after the new size has opened, so a failed open leaves the cache as it was. With
    // 32 sizes open, a 33rd closes the one at the front of recent_, the least recently used.
    // sizes_ and recent_ must hold the same keys.
    if (sizes_.size() >= kMaxOpenSizes && !recent_.empty()) {
        const int oldest = recent_.front();
        recent_.erase(recent_.begin());
        TTF_CloseFont(sizes_[oldest]);
        sizes_.erase(oldest);
    }
    sizes_.emplace(key, f);
    recent_.push_back(key);
    return f;
}

bool Font::covers(char32_t codePoint) const {
    TTF_Font* f = atSize(16);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(codePoint)) != 0;
}

FontMetrics Font::metrics(float size) const {
    FontMetrics m;
    TTF_Font* f = atSize(size);
    if (!f) return m;
    m.ascent = static_cast<float>(TTF_FontAscent(f));
    // SDL_ttf reports the descent as a negative offset from the baseline; the sign is flipped to
    // keep FontMetrics positive.
    m.descent = static_cast<float>(-TTF_FontDescent(f));
    m.lineHeight = static_cast<float>(TTF_FontLineSkip(f));
    return m;
}

float Font::measureLine(std::string_view utf8, float size) const {
    if (utf8.empty()) return 0;
    TTF_Font* f = atSize(size);
    if (!f) return 0;
    // A string_view need not end in a zero byte, which the C call requires, so the text is copied.
    // A zero byte inside the text ends the measured part.
    const std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

Picture Font::renderLine(std::string_view utf8, float pixelSize, Color color) const {
    if (utf8.empty()) return {};
    TTF_Font* f = atSize(pixelSize);
    if (!f) return {};
    const std::string text(utf8);
    // Drawn in opaque white because only the alpha channel, the glyph coverage, is read below; the
    // requested colour is applied per pixel.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return {};
    // RGBA32 means the byte order R, G, B, A on any machine, so src[3] is alpha regardless of
    // endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return {};
    Picture out(rgba->w, rgba->h);
    if (!out.empty()) {
        if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
        for (int y = 0; y < out.height(); ++y) {
            // Rows are addressed by pitch and stride because a surface row may be padded beyond
            // four bytes per pixel.
            const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch);
            std::uint8_t* dst = out.data() + static_cast<std::size_t>(y) * out.stride();
            for (int x = 0; x < out.width(); ++x, src += 4, dst += 4) {
                dst[0] = color.r;
                dst[1] = color.g;
                dst[2] = color.b;
                // Scales coverage by the colour's alpha, rounding to nearest: 128 * 200 + 127 =
                // 25727, divided by 255 gives 100. Full coverage gives color.a exactly. RGB is
                // left unmultiplied, so the picture has straight alpha.
                dst[3] = static_cast<std::uint8_t>((src[3] * color.a + 127) / 255);
            }
        }
        if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace eng
