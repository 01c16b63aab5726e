// Font: the TrueType face all text is measured and drawn with, found through fontconfig.
//
// Contract:
//  - openSystem() asks fontconfig for the installed scalable face that covers the most of English,
//    simplified and traditional Chinese, Japanese and Korean (proportional, upright and regular weight
//    preferred; ties broken by file name, so the choice is the same on every run). When no face covers
//    any of the CJK languages it takes the best Latin face, then any face. With no usable font at all it
//    returns null and says so in `error`.
//  - Sizes are in design units: a size-30 font is 30 units from em top to bottom, and every metric
//    returned is in design units of that size. Fractional sizes are honoured to a quarter unit.
//  - Metrics come from the font file alone, never from a renderer or a window, so what a test measures
//    is what the player sees in any mode.
//  - A Font is owned by whoever opened it (unique_ptr); shared() is the process-wide face that text
//    widgets use, opened on first use and kept until exit.
//  - Main thread only (the face keeps per-size state).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Picture.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

struct FontCandidate;

struct FontMetrics {
    float ascent = 0;      // baseline to the top of the tallest glyphs
    float descent = 0;     // baseline to the bottom, positive
    float lineHeight = 0;  // baseline-to-baseline distance of consecutive lines
};

class Font {
public:
    static std::unique_ptr<Font> openSystem(std::string* error = nullptr);
    // A face from a font file (TrueType, OpenType or a collection with `faceIndex`).
    static std::unique_ptr<Font> openFile(const std::string& path, int faceIndex = 0, std::string* error = nullptr);
    // The process-wide face (openSystem() once); null when there is none, with the reason in `error`.
    static Font* shared(std::string* error = nullptr);
    // Starts shared()'s search for the face on another thread, so that it overlaps the start-up; the
    // first shared() waits for it. Hosts call it first thing; calling it again does nothing.
    static void prepareShared();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& family() const { return family_; }
    const std::string& path() const { return path_; }
    int faceIndex() const { return faceIndex_; }

    // True when the face has a glyph for that code point.
    bool covers(char32_t codePoint) const;
    FontMetrics metrics(float size) const;
    // Advance width of one line of UTF-8 text (no line breaking; a newline is measured as a glyph).
    float measureLine(std::string_view utf8, float size) const;

    // One line rendered at `pixelSize` pixels an em into its own picture: glyph coverage in alpha, the
    // colour in RGB. The picture's height is the face's line box at that size. Empty for empty text or
    // on failure.
    Picture renderLine(std::string_view utf8, float pixelSize, Color color) const;

private:
    Font() = default;
    // The first of the listed faces (best first) that opens.
    static std::unique_ptr<Font> openBest(const std::vector<FontCandidate>& faces, std::string* error);
    // The face at a size, opened on first use; sizes are kept in quarter units.
    TTF_Font* atSize(float size) const;

    std::string path_;
    std::string family_;
    int faceIndex_ = 0;
    // The file, mapped read-only, which every size opens from: only the pages of the glyphs and tables
    // used come into memory (a CJK face is megabytes of glyphs a game in one language never draws).
    const std::uint8_t* bytes_ = nullptr;
    std::size_t size_ = 0;
    mutable std::map<int, TTF_Font*> sizes_;
    mutable std::vector<int> recent_;  // most recently used size last, to bound sizes_
    bool ttfStarted_ = false;
};

}  // namespace eng
