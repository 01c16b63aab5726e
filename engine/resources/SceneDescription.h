// SceneDescription: a scene file checked and turned into plain values, ready to be built into nodes as
// often as the game asks, without reading or checking the file again.
//
// Contract:
//  - parseSceneDescription() accepts exactly what docs/scene-format.md ("Scene files") allows and
//    rejects everything else as a whole, with the file, line, column and what was expected. On top of
//    the document it refuses sizes above kMaxSceneExtent, coordinates beyond ±kMaxSceneCoordinate,
//    font sizes above kMaxFontSize and more than kMaxSceneNodes nodes: values no scene means, which
//    would only cost memory or overflow the float maths of drawing.
//  - Defaults are filled in here (anchors per type, touch flags, clip, direction), so building needs no
//    knowledge of the format.
//  - A description is immutable once parsed and may be shared (the reader caches it per file).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/resources/ResourceError.h"
#include "engine/timeline/TimelineData.h"
#include "engine/ui/PictureSource.h"

namespace eng {

inline constexpr double kMaxSceneExtent = 100000;      // widest size, inner size or text box side
inline constexpr double kMaxSceneCoordinate = 1000000;  // largest |position|, |anchor|, |scale|, |rotation|
inline constexpr double kMaxFontSize = 1000;
inline constexpr std::size_t kMaxSceneNodes = 100000;

enum class SceneNodeType { Node, Layer, Sprite, ImageView, Button, Text, Panel, ScrollView, PageView, ListView, Particles };

// The type's name as scene files spell it.
const char* toString(SceneNodeType type);

struct ScenePicture {
    std::string name;  // empty: no picture
    PictureOrigin origin = PictureOrigin::Any;
    explicit operator bool() const { return !name.empty(); }
};

enum class SceneHAlign { Left, Center, Right };
enum class SceneVAlign { Top, Center, Bottom };
enum class SceneDirection { Vertical, Horizontal, Both };

struct SceneNodeDescription {
    SceneNodeType type = SceneNodeType::Node;

    // Every type.
    std::string name;
    int tag = -1;
    int timelineId = -1;
    bool visible = true;
    std::uint8_t opacity = 255;
    Color color = Color::white();
    Vec2 position;
    Vec2 anchor;  // the type's default when the file has none
    float rotation = 0;
    Vec2 scale{1, 1};
    int z = 0;
    std::string customData;
    std::optional<Size> size;  // absent: the type decides (0x0, or the picture's or text's size)

    // Widgets.
    bool touchEnabled = false;  // the type's default when the file has none
    bool enabled = true;

    // Pictures: Sprite/ImageView `picture`; Button `normal`, `pressed`, `disabled`; panels `backgroundImage`.
    ScenePicture picture, pressed, disabled, backgroundImage;

    // Text, and a button's title.
    std::string text;
    float fontSize = 24;
    Color textColor = Color::white();
    SceneHAlign hAlign = SceneHAlign::Left;
    SceneVAlign vAlign = SceneVAlign::Top;
    std::optional<Size> areaSize;

    // Panel and the scrolling types.
    std::optional<Color> backgroundColor;
    std::uint8_t backgroundOpacity = 0;  // 255 when a background colour is given and no opacity
    bool clip = false;
    SceneDirection direction = SceneDirection::Vertical;
    std::optional<Size> innerSize;
    float itemMargin = 0;

    // Particles.
    std::string file;

    std::vector<SceneNodeDescription> children;
};

struct SceneDescription {
    std::string fileName;  // as it was asked for
    SceneNodeDescription root;
    std::size_t nodeCount = 0;
    std::shared_ptr<const TimelineData> timeline;  // null when the file has none
};

// Checks `text` (the contents of `fileName`) and describes it. Null with *error on any mistake.
std::shared_ptr<const SceneDescription> parseSceneDescription(std::string_view text, const std::string& fileName,
                                                              ResourceError* error);

}  // namespace eng
