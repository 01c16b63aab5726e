// Scene files: every node type and property read back as written, custom data byte for byte, find order,
// broken files refused with file, line, column and what was expected, the per-file cache, and timelines.
#include "engine/resources/SceneReader.h"

#include <gtest/gtest.h>

#include "ResourceTestSupport.h"
#include "engine/resources/ParticleSystem.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

using eng::Color;
using eng::Node;
using eng::PictureOrigin;
using eng::Size;
using eng::Vec2;

const Color kRed(255, 0, 0), kBlue(0, 0, 255);

// The custom-data strings as the game must see them, byte for byte.
const std::string kScriptWithEscapes = R"({"text":"\u4e2d\u6587","n":[1,2.5e3],"emoji":"\ud83d\ude00","q":"a\"b\\c"})";
const std::string kDecodedByTheFile = std::string("\xE4\xB8\xAD\xE6\x96\x87 caf\xC3\xA9 \xF0\x9F\x98\x80 tab\tquote\" nul") +
                                      std::string(1, '\0') + "end";
const std::string kRawUtf8 = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E {\"k\":1}";

// Every node type with every key it takes, set away from its default.
const char* kEverything = R"({
 "format": "glimmerhold-scene", "version": 1,
 "root": { "type": "Layer", "name": "room", "tag": 7, "size": [750, 1334], "timelineId": 0, "children": [
   { "type": "Node", "name": "plain", "tag": -5, "visible": false, "opacity": 128, "color": [10, 20, 30],
     "position": [1.5, -2.25], "anchor": [0.25, 0.75], "rotation": 33.5, "scale": [2, -0.5], "z": 3,
     "size": [12, 34],
     "customData": "{\"text\":\"\\u4e2d\\u6587\",\"n\":[1,2.5e3],\"emoji\":\"\\ud83d\\ude00\",\"q\":\"a\\\"b\\\\c\"}" },
   { "type": "Sprite", "name": "sprite", "picture": { "frame": "key_i.png" }, "scale": 1.5, "timelineId": 1,
     "customData": "\u4e2d\u6587 caf\u00e9 \ud83d\ude00 tab\tquote\" nul\u0000end" },
   { "type": "Sprite", "name": "sprite_missing", "picture": "img/none.png" },
   { "type": "ImageView", "name": "image", "picture": { "file": "img/bg.png" }, "touchEnabled": true,
     "enabled": false, "customData": "日本語 {\"k\":1}" },
   { "type": "ImageView", "name": "image_sized", "picture": "key_i.png", "size": [100, 50] },
   { "type": "Button", "name": "button", "normal": "key_i.png", "pressed": { "file": "img/bg.png" },
     "disabled": "img/bg.png", "title": "Go", "titleFontSize": 30, "titleColor": [1, 2, 3],
     "touchEnabled": false },
   { "type": "Text", "name": "text", "text": "Hello\nWorld", "fontSize": 20, "textColor": [200, 100, 50],
     "hAlign": "right", "vAlign": "bottom", "areaSize": [300, 80] },
   { "type": "Text", "name": "text_auto", "text": "short" },
   { "type": "Panel", "name": "panel", "size": [200, 100], "backgroundColor": [0, 0, 0],
     "backgroundOpacity": 90, "backgroundImage": "img/bg.png", "clip": true, "layout": "none",
     "touchEnabled": true, "children": [ { "type": "Node", "name": "in_panel" } ] },
   { "type": "Panel", "name": "panel_plain", "size": [10, 10] },
   { "type": "Panel", "name": "panel_veil", "backgroundOpacity": 40 },
   { "type": "ScrollView", "name": "scroll", "size": [300, 200], "innerSize": [100, 600], "direction": "both",
     "clip": false, "children": [ { "type": "Node", "name": "scrolled", "position": [5, 580] } ] },
   { "type": "ListView", "name": "list", "size": [300, 200], "itemMargin": 8, "children": [
     { "type": "Panel", "name": "item0", "size": [300, 40] }, { "type": "Panel", "name": "item1", "size": [300, 40] } ] },
   { "type": "PageView", "name": "pages", "size": [400, 300], "touchEnabled": false, "children": [
     { "type": "Panel", "name": "page0" }, { "type": "Panel", "name": "page1" } ] },
   { "type": "Particles", "name": "sparks", "file": "particle/sparks.plist", "position": [5, 6] },
   { "type": "Particles", "name": "no_sparks", "file": "particle/none.plist" }
 ] }
})";

struct SceneReaderTest : glim_test::ResourceFixture {
    void SetUp() override {
        ResourceFixture::SetUp();
        write("Pic01.plist", R"({ "format": "glimmerhold-atlas", "version": 1, "picture": "Pic01.png", "size": [64, 32],
          "frames": { "key_i.png": { "rect": [0, 0, 32, 32], "rotated": false, "offset": [0, 0], "sourceSize": [32, 32] } } })");
        writePng("Pic01.png", 64, 32, kRed, kBlue);
        writePng("img/bg.png", 20, 10, kBlue, kBlue);
        write("particle/sparks.plist", R"({ "format": "glimmerhold-particles", "version": 1, "maxParticles": 7 })");
        ASSERT_TRUE(frames.addFramesFromFile("Pic01.plist"));
    }

    template <class T>
    T* find(Node* root, const char* name) {
        Node* n = root->findByName(name);
        EXPECT_NE(n, nullptr) << name;
        T* t = dynamic_cast<T*>(n);
        EXPECT_NE(t, nullptr) << name << " is a " << (n ? n->typeName() : "nothing");
        return t;
    }
};

TEST_F(SceneReaderTest, EveryNodeTypeAndPropertyReadsBackAsWritten) {
    write("room.csb", kEverything);
    Node* root = reader.load("room.csb");
    ASSERT_NE(root, nullptr) << reader.lastError().describe();
    EXPECT_TRUE(reader.lastError().empty());

    auto* layer = dynamic_cast<eng::Layer*>(root);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(root->getName(), "room");
    EXPECT_EQ(root->getTag(), 7);
    EXPECT_EQ(root->getTimelineId(), 0);
    EXPECT_EQ(root->getContentSize(), Size(750, 1334));
    EXPECT_EQ(root->getChildrenCount(), 16u);

    Node* plain = find<Node>(root, "plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain->typeName(), "Node");
    EXPECT_EQ(plain->getTag(), -5);
    EXPECT_FALSE(plain->isVisible());
    EXPECT_EQ(plain->getOpacity(), 128);
    EXPECT_EQ(plain->getColor(), Color(10, 20, 30));
    EXPECT_EQ(plain->getPosition(), Vec2(1.5f, -2.25f));
    EXPECT_EQ(plain->getAnchorPoint(), Vec2(0.25f, 0.75f));
    EXPECT_FLOAT_EQ(plain->getRotation(), 33.5f);
    EXPECT_FLOAT_EQ(plain->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(plain->getScaleY(), -0.5f);
    EXPECT_EQ(plain->getLocalZOrder(), 3);
    EXPECT_EQ(plain->getContentSize(), Size(12, 34));
    EXPECT_EQ(plain->getTimelineId(), -1);
    EXPECT_EQ(plain->getCustomData(), kScriptWithEscapes);
    EXPECT_EQ(root->getChildren().back(), plain) << "z 3 draws last";

    auto* sprite = find<eng::Sprite>(root, "sprite");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->hasPicture());
    EXPECT_EQ(sprite->getContentSize(), Size(32, 32)) << "a sprite takes its frame's size";
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 1.5f);
    EXPECT_EQ(sprite->getTimelineId(), 1);
    EXPECT_EQ(sprite->getCustomData().size(), kDecodedByTheFile.size());
    EXPECT_EQ(sprite->getCustomData(), kDecodedByTheFile);

    auto* missing = find<eng::Sprite>(root, "sprite_missing");
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->hasPicture()) << "a picture that is not there is not an error";
    EXPECT_EQ(missing->getPictureName(), "img/none.png");
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));

    auto* image = find<eng::ImageView>(root, "image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getPictureName(), "img/bg.png");
    EXPECT_EQ(image->getContentSize(), Size(20, 10));
    EXPECT_TRUE(image->isTouchEnabled());
    EXPECT_FALSE(image->isEnabled());
    EXPECT_EQ(image->getCustomData(), kRawUtf8);

    auto* sized = find<eng::ImageView>(root, "image_sized");
    ASSERT_NE(sized, nullptr);
    EXPECT_TRUE(sized->hasPicture());
    EXPECT_EQ(sized->getContentSize(), Size(100, 50)) << "a given size stretches the picture";
    EXPECT_FALSE(sized->isTouchEnabled()) << "image views default to not touchable";

    auto* button = find<eng::Button>(root, "button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNormalPictureName(), "key_i.png");
    EXPECT_EQ(button->getPressedPictureName(), "img/bg.png");
    EXPECT_EQ(button->getDisabledPictureName(), "img/bg.png");
    EXPECT_EQ(button->getContentSize(), Size(32, 32));
    EXPECT_EQ(button->getTitleText(), "Go");
    EXPECT_FLOAT_EQ(button->getTitleFontSize(), 30);
    EXPECT_EQ(button->getTitleColor(), Color(1, 2, 3));
    EXPECT_FALSE(button->isTouchEnabled());

    auto* text = find<eng::Text>(root, "text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Hello\nWorld");
    EXPECT_FLOAT_EQ(text->getFontSize(), 20);
    EXPECT_EQ(text->getTextColor(), Color(200, 100, 50));
    EXPECT_EQ(text->getTextAreaSize(), Size(300, 80));
    EXPECT_EQ(text->getContentSize(), Size(300, 80));
    EXPECT_EQ(text->getTextHorizontalAlignment(), eng::HAlign::Right);
    EXPECT_EQ(text->getTextVerticalAlignment(), eng::VAlign::Bottom);
    EXPECT_EQ(text->getLineCount(), 2u);
    auto* autoText = find<eng::Text>(root, "text_auto");
    ASSERT_NE(autoText, nullptr);
    EXPECT_FLOAT_EQ(autoText->getFontSize(), 24) << "the default font size";
    EXPECT_GT(autoText->getContentSize().width, 0) << "measured by the font";
    EXPECT_EQ(autoText->getTextHorizontalAlignment(), eng::HAlign::Left);
    EXPECT_EQ(autoText->getTextVerticalAlignment(), eng::VAlign::Top);

    auto* panel = find<eng::Panel>(root, "panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->hasBackgroundColor());
    EXPECT_EQ(panel->getBackgroundColor(), Color(0, 0, 0));
    EXPECT_EQ(panel->getBackgroundOpacity(), 90);
    EXPECT_EQ(panel->getBackgroundImageName(), "img/bg.png");
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_TRUE(panel->isTouchEnabled());
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0, 0));
    ASSERT_NE(panel->getChildByName("in_panel"), nullptr);
    auto* plainPanel = find<eng::Panel>(root, "panel_plain");
    ASSERT_NE(plainPanel, nullptr);
    EXPECT_FALSE(plainPanel->hasBackgroundColor()) << "no colour, no opacity: no fill";
    EXPECT_FALSE(plainPanel->isClippingEnabled());
    EXPECT_FALSE(plainPanel->isTouchEnabled());
    auto* veil = find<eng::Panel>(root, "panel_veil");
    ASSERT_NE(veil, nullptr);
    EXPECT_TRUE(veil->hasBackgroundColor()) << "an opacity alone fills with the default white";
    EXPECT_EQ(veil->getBackgroundColor(), Color::white());
    EXPECT_EQ(veil->getBackgroundOpacity(), 40);

    auto* scroll = find<eng::ScrollView>(root, "scroll");
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getDirection(), eng::ScrollDirection::Both);
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(300, 600)) << "a side smaller than the view is raised to it";
    EXPECT_FALSE(scroll->isClippingEnabled());
    EXPECT_TRUE(scroll->isTouchEnabled());
    ASSERT_NE(scroll->getInnerContainer()->getChildByName("scrolled"), nullptr) << "children are the scrolled content";
    EXPECT_EQ(scroll->getInnerContainerPosition().y, 200 - 600) << "starts scrolled to the top";

    auto* list = find<eng::ListView>(root, "list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 2u);
    EXPECT_EQ(list->getItem(0)->getName(), "item0");
    EXPECT_EQ(list->getItem(1)->getName(), "item1");
    EXPECT_FLOAT_EQ(list->getItemsMargin(), 8);
    EXPECT_TRUE(list->isClippingEnabled()) << "scrolling types clip by default";

    auto* pages = find<eng::PageView>(root, "pages");
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->getPageCount(), 2u);
    EXPECT_EQ(pages->getPage(1)->getName(), "page1");
    EXPECT_EQ(pages->getPage(0)->getContentSize(), Size(400, 300)) << "pages are the view's size";
    EXPECT_EQ(pages->getCurrentPageIndex(), 0u);
    EXPECT_FALSE(pages->isTouchEnabled());

    auto* sparks = find<eng::ParticleSystem>(root, "sparks");
    ASSERT_NE(sparks, nullptr);
    ASSERT_NE(sparks->getDescription(), nullptr);
    EXPECT_EQ(sparks->getDescription()->maxParticles, 7);
    EXPECT_EQ(sparks->getFile(), "particle/sparks.plist");
    EXPECT_EQ(sparks->getPosition(), Vec2(5, 6));
    auto* silent = find<eng::ParticleSystem>(root, "no_sparks");
    ASSERT_NE(silent, nullptr);
    EXPECT_EQ(silent->getDescription(), nullptr) << "a missing particle file leaves the node silent";
}

TEST_F(SceneReaderTest, ChildrenKeepFileOrderAndFindByNameIsPreOrderInDrawingOrder) {
    write("order.csb", R"({ "format": "glimmerhold-scene", "version": 1, "root": { "type": "Node", "children": [
      { "type": "Node", "name": "x", "tag": 1, "children": [ { "type": "Node", "name": "x", "tag": 2 } ] },
      { "type": "Node", "name": "c0" }, { "type": "Node", "name": "c1" }, { "type": "Node", "name": "c2" },
      { "type": "Node", "name": "back", "z": -1, "children": [ { "type": "Node", "name": "x", "tag": 3 } ] },
      { "type": "Node", "name": "x", "tag": 4 } ] } })");
    Node* root = reader.load("order.csb");
    ASSERT_NE(root, nullptr) << reader.lastError().describe();
    std::vector<std::string> order;
    for (Node* c : root->getChildren()) order.push_back(c->getName());
    EXPECT_EQ(order, (std::vector<std::string>{"back", "x", "c0", "c1", "c2", "x"}));
    EXPECT_EQ(root->findByName("x")->getTag(), 3) << "z -1 draws first, and the walk goes depth first";
    EXPECT_EQ(root->getChildByName("x")->getTag(), 1);
    std::vector<int> tags;
    root->walk([&](Node* n) {
        if (n->getName() == "x") tags.push_back(n->getTag());
        return true;
    });
    EXPECT_EQ(tags, (std::vector<int>{3, 1, 2, 4}));
}

// A broken file: "»" marks where the message must point; it is taken out before the file is written.
struct Broken {
    const char* name;
    std::string text;
    const char* says;
};

TEST_F(SceneReaderTest, BrokenFilesAreRefusedWithFileLineColumnAndWhatWasExpected) {
    const std::string head = "{ \"format\": \"glimmerhold-scene\", \"version\": 1,\n";
    const std::string deep = [] {
        std::string s = "{ \"format\": \"glimmerhold-scene\", \"version\": 1, \"root\": ";
        // The top object and 127 node-and-children pairs make 255 levels; the next node is the 256th,
        // its children list one too many.
        for (int i = 0; i < 127; ++i) s += "{ \"type\": \"Node\", \"children\": [";
        return s + "{ \"type\": \"Node\", »\"children\": [ ";
    }();
    const Broken cases[] = {
        {"syntax", head + " \"root\": { \"type\": \"Node\" »\"name\": \"a\" } }", "unexpected string literal; expected '}'"},
        {"empty file", "»", "invalid JSON"},
        {"truncated", head + " \"root\": { \"type\": \"Node\", \"children\": [ { \"type\": \"No»", "missing closing quote"},
        {"byte-order mark", "»\xEF\xBB\xBF{}", "byte-order mark"},
        {"bad utf-8", head + " \"root\": { \"type\": \"Node\", \"name\": \"a»\xFF\" } }", "ill-formed UTF-8"},
        {"key twice", head + " \"root\": { \"type\": \"Node\", \"name\": \"a\",\n  »\"name\": \"b\" } }", "given twice"},
        {"typo", head + " \"root\": { \"type\": \"Text\",\n   »\"opacty\": 3 } }", "unknown key \"opacty\" for a Text node"},
        {"wrong type", head + " \"root\": { \"type\": \"Node\", »\"opacity\": \"high\" } }", "\"opacity\" must be an int 0..255"},
        {"out of range", head + " \"root\": { \"type\": \"Node\", »\"opacity\": 300 } }", "\"opacity\" must be an int 0..255"},
        {"fraction for an int", head + " \"root\": { \"type\": \"Node\", »\"tag\": 3.0 } }", "\"tag\" must be an int"},
        {"null", head + " \"root\": { \"type\": \"Node\", »\"name\": null } }", "\"name\" must be a string"},
        {"unknown type", head + " \"root\": { »\"type\": \"Sprit\" } }", "\"type\" must be one of Node, Layer, Sprite"},
        {"no type", head + " »\"root\": { \"name\": \"a\" } }", "missing \"type\""},
        {"no root", "»{ \"format\": \"glimmerhold-scene\", \"version\": 1 }", "missing \"root\""},
        {"wrong format", "{ »\"format\": \"glimmerhold-atlas\", \"version\": 1, \"root\": {} }", "\"format\" must be \"glimmerhold-scene\""},
        {"newer version", "{ \"format\": \"glimmerhold-scene\", »\"version\": 2, \"root\": {} }", "\"version\" must be 1"},
        {"size on a sprite", head + " \"root\": { \"type\": \"Sprite\", »\"size\": [1, 1] } }", "always takes its picture's size"},
        {"touch on a node", head + " \"root\": { \"type\": \"Node\", »\"touchEnabled\": true } }", "only widgets take it"},
        {"children not a list", head + " \"root\": { \"type\": \"Node\", »\"children\": {} } }", "\"children\" must be an array"},
        {"child not a node", head + " \"root\": { \"type\": \"Node\", \"children\": [ {\"type\": \"Node\"}, »3 ] } }", "a node must be an object"},
        {"bad element", head + " \"root\": { \"type\": \"Node\", \"position\": [ »\"a\", 1 ] } }", "\"position\" must be [x, y]"},
        {"absurd size", head + " \"root\": { \"type\": \"Panel\", \"size\": [»1000000000, 10] } }", "\"size\" must be [w, h], two numbers 0..100000"},
        {"negative size", head + " \"root\": { \"type\": \"Node\", \"size\": [ 10, »-1 ] } }", "\"size\" must be [w, h]"},
        {"number beyond a double", head + " \"root\": { \"type\": \"Node\", \"rotation\": »1e400 } }", "invalid JSON: number overflow"},
        {"zero font", head + " \"root\": { \"type\": \"Text\", »\"fontSize\": 0 } }", "\"fontSize\" must be a number > 0"},
        {"bad alignment", head + " \"root\": { \"type\": \"Text\", »\"hAlign\": \"middle\" } }", "\"left\", \"center\" or \"right\""},
        {"bad picture", head + " \"root\": { \"type\": \"Sprite\", \"picture\": { »\"path\": \"a.png\" } } }", "expected \"frame\" or \"file\""},
        {"empty picture", head + " \"root\": { \"type\": \"ImageView\", »\"picture\": \"\" } }", "must be a picture"},
        {"particles without file", head + " »\"root\": { \"type\": \"Particles\" } }", "missing \"file\""},
        {"vertical page layout", head + " \"root\": { \"type\": \"PageView\", »\"direction\": \"both\" } }", "\"vertical\" or \"horizontal\""},
        {"layout", head + " \"root\": { \"type\": \"Panel\", »\"layout\": \"grid\" } }", "\"layout\" must be \"none\""},
        {"wide characters before the mistake",
         head + " \"root\": { \"type\": \"Node\", \"name\": \"\xE4\xB8\xAD\xE6\x96\x87\xF0\x9F\x98\x80\", »\"z\": \"top\" } }", "\"z\" must be an int"},
        {"timelineId twice", head + " \"root\": { \"type\": \"Node\", \"timelineId\": 4, \"children\": [\n"
                                    "   { \"type\": \"Node\", »\"timelineId\": 4 } ] } }", "already used by another node"},
        {"track without its node", head + " \"root\": { \"type\": \"Node\", \"timelineId\": 1 },\n \"timeline\": { \"duration\": 10,"
                                          " \"tracks\": [ { »\"timelineId\": 2, \"property\": \"position\", \"keys\": [] } ] } }",
         "must name a node of this file"},
        {"keys out of order", head + " \"root\": { \"type\": \"Node\", \"timelineId\": 1 },\n \"timeline\": { \"duration\": 10,"
                                     " \"tracks\": [ { \"timelineId\": 1, \"property\": \"opacity\", \"keys\": [\n"
                                     "  { \"frame\": 5, \"value\": 0 }, { »\"frame\": 5, \"value\": 255 } ] } ] } }",
         "must come after the previous key's frame 5"},
        {"key beyond the duration", head + " \"root\": { \"type\": \"Node\", \"timelineId\": 1 },\n \"timeline\": { \"duration\": 10,"
                                           " \"tracks\": [ { \"timelineId\": 1, \"property\": \"visible\", \"keys\": [\n"
                                           "  { »\"frame\": 11, \"value\": true } ] } ] } }",
         "\"frame\" must be a frame, an int 0..10"},
        {"eased visibility", head + " \"root\": { \"type\": \"Node\", \"timelineId\": 1 },\n \"timeline\": { \"duration\": 10,"
                                    " \"tracks\": [ { \"timelineId\": 1, \"property\": \"visible\", \"keys\": [\n"
                                    "  { \"frame\": 1, \"value\": true, »\"ease\": \"in\" } ] } ] } }",
         "always step"},
        {"wrong key value", head + " \"root\": { \"type\": \"Node\", \"timelineId\": 1 },\n \"timeline\": { \"duration\": 10,"
                                   " \"tracks\": [ { \"timelineId\": 1, \"property\": \"position\", \"keys\": [\n"
                                   "  { \"frame\": 1, »\"value\": 3 } ] } ] } }",
         "\"value\" must be [x, y] (a position)"},
        {"animation past the end", head + " \"root\": { \"type\": \"Node\" },\n \"timeline\": { \"duration\": 10,"
                                          " \"animations\": [ { \"name\": \"a\", \"start\": 0, »\"end\": 20 } ] } }",
         "\"end\" must be a frame, an int 0..10"},
        {"animation name twice", head + " \"root\": { \"type\": \"Node\" },\n \"timeline\": { \"duration\": 10, \"animations\": ["
                                        " { \"name\": \"a\", \"start\": 0, \"end\": 5 },\n { »\"name\": \"a\", \"start\": 0, \"end\": 5 } ] } }",
         "already used"},
        {"event without name", head + " \"root\": { \"type\": \"Node\" },\n \"timeline\": { \"duration\": 10, \"events\": [ »{ \"frame\": 2 } ] } }",
         "missing \"name\""},
        {"nesting too deep", deep + "{ \"type\": \"Node\" }", "nesting deeper than 256 levels"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.text;
        const std::size_t mark = text.find("»");
        ASSERT_NE(mark, std::string::npos) << "every case marks its place";
        text.erase(mark, std::string("»").size());
        // The expected place, counted here by lines and characters (not bytes).
        int line = 1, column = 1;
        for (std::size_t i = 0; i < mark; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                ++column;
            }
        }
        write("broken.csb", text);
        reader.clearCache();
        eng::ReleasePool casePool;
        EXPECT_EQ(reader.load("broken.csb"), nullptr);
        const eng::ResourceError& err = reader.lastError();
        EXPECT_EQ(err.file, "broken.csb");
        EXPECT_EQ(err.line, line) << err.describe();
        EXPECT_EQ(err.column, column) << err.describe();
        EXPECT_NE(err.message.find(c.says), std::string::npos) << err.describe();
        EXPECT_EQ(reader.loadTimeline("broken.csb"), nullptr);
        EXPECT_EQ(reader.cachedFileCount(), 0u) << "a broken file is not cached";
    }
}

TEST_F(SceneReaderTest, MissingFilesAndFilesWithoutTimelineSaySo) {
    EXPECT_EQ(reader.load("nowhere.csb"), nullptr);
    EXPECT_EQ(reader.lastError().file, "nowhere.csb");
    EXPECT_NE(reader.lastError().message.find("scene file not found"), std::string::npos) << reader.lastError().message;

    write("still.csb", R"({ "format": "glimmerhold-scene", "version": 1, "root": { "type": "Layer" } })");
    EXPECT_EQ(reader.loadTimeline("still.csb"), nullptr);
    EXPECT_NE(reader.lastError().message.find("no \"timeline\""), std::string::npos) << reader.lastError().message;
    Node* still = reader.load("still.csb");
    ASSERT_NE(still, nullptr);
    EXPECT_TRUE(reader.lastError().empty()) << "a success clears the last error";
    EXPECT_EQ(still->getContentSize(), Size(0, 0)) << "a layer without a size is 0x0 as the format says";
}

TEST_F(SceneReaderTest, EachFileIsReadOnceUntilTheCacheIsCleared) {
    write("a/room.csb", R"({ "format": "glimmerhold-scene", "version": 1, "root": { "type": "Node", "name": "first" } })");
    write("b/room.csb", R"({ "format": "glimmerhold-scene", "version": 1, "root": { "type": "Node", "name": "other" } })");
    fs.setSearchPaths({"a"});
    Node* one = reader.load("room.csb");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getName(), "first");

    // Changed on disk: the cached description is what the next loads build...
    write("a/room.csb", R"({ "format": "glimmerhold-scene", "version": 1, "root": { "type": "Node", "name": "changed" } })");
    Node* two = reader.load("room.csb");
    ASSERT_NE(two, nullptr);
    EXPECT_NE(two, one) << "every load builds a new tree";
    EXPECT_EQ(two->getName(), "first");
    EXPECT_EQ(reader.cachedFileCount(), 1u);

    // ...but the cache is per full path, so other search paths find their own file.
    fs.setSearchPaths({"b", "a"});
    ASSERT_NE(reader.load("room.csb"), nullptr);
    EXPECT_EQ(reader.load("room.csb")->getName(), "other");
    EXPECT_EQ(reader.cachedFileCount(), 2u);

    fs.setSearchPaths({"a"});
    reader.clearCache();
    EXPECT_EQ(reader.cachedFileCount(), 0u);
    EXPECT_EQ(reader.load("room.csb")->getName(), "changed");
}

TEST_F(SceneReaderTest, TimelineFromTheFilePlaysOnTheLoadedTree) {
    write("s00_LoopAction.csb", R"({ "format": "glimmerhold-scene", "version": 1,
      "root": { "type": "Layer", "size": [750, 1334], "children": [
        { "type": "Sprite", "name": "key", "timelineId": 1, "picture": "key_i.png", "visible": false },
        { "type": "ImageView", "name": "door", "timelineId": 2, "picture": "img/bg.png" } ] },
      "timeline": { "duration": 60, "fps": 60,
        "animations": [ { "name": "show", "start": 0, "end": 60 } ],
        "tracks": [
          { "timelineId": 1, "property": "position", "keys": [ { "frame": 0, "value": [0, 0] }, { "frame": 60, "value": [100, 40] } ] },
          { "timelineId": 1, "property": "visible", "keys": [ { "frame": 30, "value": true } ] },
          { "timelineId": 2, "property": "picture", "keys": [ { "frame": 0, "value": "img/bg.png" }, { "frame": 45, "value": { "frame": "key_i.png" } } ] } ],
        "events": [ { "frame": 30, "name": "halfway" } ] } })");
    Node* root = reader.load("s00_LoopAction.csb");
    ASSERT_NE(root, nullptr) << reader.lastError().describe();
    eng::Timeline* timeline = reader.loadTimeline("s00_LoopAction.csb");
    ASSERT_NE(timeline, nullptr) << reader.lastError().describe();
    EXPECT_EQ(reader.cachedFileCount(), 1u) << "the tree and its timeline come from one reading";
    EXPECT_NE(reader.loadTimeline("s00_LoopAction.csb"), timeline) << "each call gives a new timeline";

    eng::Scene* scene = eng::Scene::create();
    scene->addChild(root);
    eng::Stage& stage = eng::Stage::instance();
    stage.runWithScene(scene);
    root->runAction(timeline);
    int lastFrames = 0;
    std::vector<std::string> events;
    timeline->setLastFrameCallback([&] { ++lastFrames; });
    timeline->setFrameEventCallback([&](const std::string& name, int) { events.push_back(name); });
    ASSERT_TRUE(timeline->play("show"));

    Node* key = root->getChildByName("key");
    auto* door = dynamic_cast<eng::ImageView*>(root->getChildByName("door"));
    ASSERT_NE(door, nullptr);
    for (int i = 0; i < 10; ++i) stage.stepFrame(1.0f / 30);
    EXPECT_FALSE(key->isVisible());
    EXPECT_GT(key->getPosition().x, 0);
    EXPECT_LT(key->getPosition().x, 100);
    EXPECT_EQ(door->getPictureName(), "img/bg.png");
    for (int i = 0; i < 40; ++i) stage.stepFrame(1.0f / 30);
    EXPECT_TRUE(key->isVisible());
    EXPECT_EQ(key->getPosition(), Vec2(100, 40));
    EXPECT_EQ(door->getPictureName(), "key_i.png") << "picture keys reach widgets";
    EXPECT_EQ(door->getContentSize(), Size(32, 32));
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"halfway"}));
    EXPECT_FALSE(timeline->isPlaying());
}

}  // namespace

namespace {

// Damaged copies of good files (bytes changed, dropped, doubled, cut short) must each give a tree or a
// placed error, never a crash: the sanitizer build runs this too.
TEST_F(SceneReaderTest, DamagedFilesNeverCrashAndAlwaysSayWhere) {
    const std::string good = kEverything;
    const std::string atlas = R"({ "format": "glimmerhold-atlas", "version": 1, "picture": "Pic01.png", "size": [64, 32],
      "frames": { "key_i.png": { "rect": [0, 0, 32, 32], "rotated": false, "offset": [0, 0], "sourceSize": [32, 32] } } })";
    const char alphabet[] = "{}[]\":,\\ 0123456789-+.eEtrufalsn\n\x01\xC3\xA9\xFF";
    eng::ParticleRandom random(2024);
    int refused = 0;
    for (int round = 0; round < 1500; ++round) {
        const bool scene = round % 3 != 0;
        std::string text = scene ? good : atlas;
        const int edits = 1 + static_cast<int>(random.next() % 4);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random.next() % text.size();
            switch (random.next() % 4) {
                case 0: text[at] = alphabet[random.next() % (sizeof alphabet - 1)]; break;
                case 1: text.erase(at, 1 + random.next() % 8); break;
                case 2: text.insert(at, text.substr(at, 1 + random.next() % 16)); break;
                default: text.resize(at); break;
            }
        }
        eng::ReleasePool roundPool;
        if (scene) {
            write("damaged.csb", text);
            reader.clearCache();
            Node* root = reader.load("damaged.csb");
            if (root) {
                EXPECT_TRUE(reader.lastError().empty());
                continue;
            }
            const eng::ResourceError& err = reader.lastError();
            EXPECT_EQ(err.file, "damaged.csb");
            EXPECT_GE(err.line, 1) << err.describe();
            EXPECT_GE(err.column, 1) << err.describe();
            EXPECT_FALSE(err.message.empty());
        } else {
            write("Damaged.plist", text);
            eng::ResourceError err;
            const std::size_t before = frames.frameCount();
            if (frames.addFramesFromFile("Damaged.plist", &err)) {
                frames.removeFramesFromFile("Damaged.plist");
                continue;
            }
            EXPECT_GE(err.line, 1) << err.describe();
            EXPECT_EQ(frames.frameCount(), before);
        }
        ++refused;
    }
    EXPECT_GT(refused, 1000) << "the damage should break most files";
}

}  // namespace
