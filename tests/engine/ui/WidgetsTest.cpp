// Leaf widgets: text measured with the real font, pictures resolved through the picture source,
// state looks of buttons, and what panels and clipping views put on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/render/Font.h"
#include "engine/render/Picture.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

using namespace eng;
namespace fs = std::filesystem;

struct WidgetFixture : ::testing::Test {
    ReleasePool pool;
    fs::path dir;

    void SetUp() override {
        ASSERT_NE(Font::shared(), nullptr) << "no system font: text cannot be measured";
        dir = fs::temp_directory_path() / ("glim_ui_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        Stage::instance().reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A solid picture file; returns its absolute path (the file system takes absolute names as they are).
    std::string png(const char* name, int w, int h, Color c) {
        const std::string path = (dir / name).string();
        std::string error;
        EXPECT_TRUE(savePng(Picture(w, h, c), path, &error)) << error;
        return path;
    }
    static void drawInto(Renderer& r, Node* root) {
        r.beginFrame(ColorF{0, 0, 0, 1});
        root->visit(&r, Transform2D::identity(), 1.0f);
        r.endFrame();
    }
};

// ---- text -----------------------------------------------------------------------------------------

using TextWidget = WidgetFixture;

TEST_F(TextWidget, SizeComesFromTheFont) {
    Text* shortText = Text::create("Door", 40);
    Text* longText = Text::create("Door of the old library", 40);
    EXPECT_GT(shortText->getContentSize().width, 0);
    EXPECT_GT(longText->getContentSize().width, shortText->getContentSize().width * 2);
    EXPECT_FLOAT_EQ(longText->getContentSize().height, shortText->getContentSize().height);
    // The same string at a larger size is larger; CJK text has a size too.
    Text* bigger = Text::create("Door", 80);
    EXPECT_GT(bigger->getContentSize().width, shortText->getContentSize().width * 1.8f);
    Text* cjk = Text::create("网络错误", 40);
    EXPECT_GT(cjk->getContentSize().width, 100);
    // Matches the render layer's own measurement: the widget adds nothing of its own.
    EXPECT_EQ(longText->getContentSize(), measureText(Font::shared(), "Door of the old library", 40));
    // An explicit newline makes two lines.
    Text* two = Text::create("Door\nKey", 40);
    EXPECT_EQ(two->getLineCount(), 2u);
    EXPECT_GT(two->getContentSize().height, shortText->getContentSize().height * 1.5f);
    // Setting the string again re-measures.
    shortText->setString("Door of the old library");
    EXPECT_EQ(shortText->getContentSize(), longText->getContentSize());
    shortText->setString("");
    EXPECT_EQ(shortText->getContentSize(), Size(0, 0));
}

TEST_F(TextWidget, AreaWithAutomaticHeightWrapsAndGrows) {
    // The tip line and the hint text: an area as wide as the box, height following the text.
    Text* t = Text::create("The key is under the carpet next to the window in the hall", 40);
    const float oneLine = t->getContentSize().height;
    t->setTextAreaSize({300, 0});
    EXPECT_GT(t->getLineCount(), 2u);
    EXPECT_FLOAT_EQ(t->getContentSize().width, 300);
    EXPECT_GT(t->getContentSize().height, oneLine * 2);
    for (const TextLine& l : t->getLayout().lines) EXPECT_LE(l.width, 300);
    // A fixed area is the content size, whatever the text.
    t->setTextAreaSize({300, 60});
    EXPECT_EQ(t->getContentSize(), Size(300, 60));
    // Growing the widget from outside grows its area (the message box enlarges its text this way).
    t->setContentSize({300, 500});
    EXPECT_EQ(t->getTextAreaSize(), Size(300, 500));
    t->setString("Short");
    EXPECT_EQ(t->getContentSize(), Size(300, 500));
}

TEST_F(TextWidget, DrawsItsTextInItsColour) {
    Text* t = Text::create("Hello", 30);
    t->setTextColor(Color(150, 91, 91, 255));
    t->setPosition(100, 100);
    RecordingRenderer r;
    drawInto(r, t);
    auto draws = r.drawsOf("Hello");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->quad.style.tint, Color(150, 91, 91, 255));
}

// ---- pictures -------------------------------------------------------------------------------------

using Pictures = WidgetFixture;

TEST_F(Pictures, ImageViewTakesThePictureSizeUnlessScaledToContent) {
    const std::string path = png("door.png", 40, 30, Color(255, 0, 0));
    ImageView* v = ImageView::create(path, PictureOrigin::File);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getContentSize(), Size(40, 30));
    EXPECT_EQ(v->getPictureName(), path);
    // The preview resets the size to zero and loads: the view takes the picture's size again.
    v->setContentSize({0, 0});
    EXPECT_TRUE(v->loadTexture(path));
    EXPECT_EQ(v->getContentSize(), Size(40, 30));
    v->setScaleToContent(true);
    v->setContentSize({80, 80});
    EXPECT_TRUE(v->loadTexture(path));
    EXPECT_EQ(v->getContentSize(), Size(80, 80));

    // A picture that is not there: false, nothing shown, the size left alone.
    EXPECT_FALSE(v->loadTexture((dir / "missing.png").string()));
    EXPECT_FALSE(v->hasPicture());
    EXPECT_EQ(v->getPictureName(), "");
    EXPECT_EQ(v->getContentSize(), Size(80, 80));
    EXPECT_EQ(ImageView::create((dir / "missing.png").string()), nullptr);
    // The file default has no atlases: a frame request fails even for a file that exists.
    EXPECT_FALSE(v->loadTexture(path, PictureOrigin::Frame));
}

TEST_F(Pictures, InstalledSourceIsAskedFirst) {
    struct Atlas : PictureSource {
        Retained<Texture> sheet{Texture::create(Picture(64, 64, Color(0, 0, 255)), "Pic01.png")};
        std::vector<std::string> asked;
        bool resolve(const std::string& name, PictureOrigin origin, PictureRef& out, std::string* error) override {
            asked.push_back(name);
            if (name != "img/items/key_i.png" || origin == PictureOrigin::File) return false;
            out.texture = sheet;
            out.region = Rect(16, 0, 32, 16);
            out.size = Size(40, 20);          // trimmed: the artist's picture is larger
            out.placed = Rect(4, 2, 32, 16);  // where the kept part sits in it
            return true;
        }
    } atlas;
    setPictureSource(&atlas);
    struct Uninstall {
        ~Uninstall() { setPictureSource(nullptr); }
    } uninstall;  // also when an assertion below ends the test early
    ImageView* v = ImageView::create("img/items/key_i.png", PictureOrigin::Frame);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getContentSize(), Size(40, 20));
    v->setAnchorPoint({0, 0});
    RecordingRenderer r;
    drawInto(r, v);
    auto draws = r.drawsOf("Pic01.png");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->quad.region, Rect(16, 0, 32, 16));
    EXPECT_EQ(draws[0]->quad.local, Rect(4, 2, 32, 16));
    EXPECT_EQ(atlas.asked, (std::vector<std::string>{"img/items/key_i.png"}));
}

TEST_F(Pictures, ButtonShowsTheLookOfItsState) {
    const std::string normal = png("n.png", 60, 40, Color(0, 255, 0));
    const std::string pressed = png("p.png", 60, 40, Color(0, 128, 0));
    const std::string disabled = png("d.png", 60, 40, Color(90, 90, 90));
    Button* b = Button::create(normal, pressed, disabled);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isTouchEnabled());
    EXPECT_EQ(b->getContentSize(), Size(60, 40));
    b->setTitleText("OK");
    b->setTitleColor(Color(247, 142, 159));
    RecordingRenderer r;

    drawInto(r, b);
    EXPECT_EQ(r.drawsOf(normal).size(), 1u);
    auto title = r.drawsOf("OK");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0]->quad.style.tint, Color(247, 142, 159));

    b->handleTouchBegan(Touch{0, b->convertToWorldSpace({30, 20}), TouchPhase::Began});
    EXPECT_EQ(b->getShownPictureName(), pressed);
    drawInto(r, b);
    EXPECT_EQ(r.drawsOf(pressed).size(), 1u);
    b->handleTouchEnded(Touch{0, b->convertToWorldSpace({30, 20}), TouchPhase::Ended});

    b->setEnabled(false);
    drawInto(r, b);
    EXPECT_EQ(r.drawsOf(disabled).size(), 1u);
    EXPECT_EQ(r.drawsOf("OK").size(), 1u);  // the title stays, in its colour

    // Without state pictures the normal one stands in, darkened or greyed.
    Button* plain = Button::create(normal);
    plain->setEnabled(false);
    drawInto(r, plain);
    ASSERT_EQ(r.drawsOf(normal).size(), 1u);
    EXPECT_LT(r.drawsOf(normal)[0]->quad.style.tint.r, 255);
    EXPECT_EQ(Button::create(normal, (dir / "none.png").string()), nullptr);
}

// ---- panels and clipping on real pixels ------------------------------------------------------------

using Drawing = WidgetFixture;

TEST_F(Drawing, VeilPanelAndClippedScrollContent) {
    std::string error;
    auto r = SdlRenderer::createOffscreen(200, 200, &error);
    ASSERT_TRUE(r) << error;
    Retained<Node> root = Node::create();
    // The room's dimming veil: colour white, background black, opacity 178, over a white floor.
    Panel* floor = Panel::create();
    floor->setContentSize({200, 200});
    floor->setBackgroundColor(Color::white());
    root->addChild(floor);
    Panel* veil = Panel::create();
    veil->setContentSize({100, 200});
    veil->setColor(Color::white());
    veil->setBackgroundColor(Color::black());
    veil->setOpacity(178);
    root->addChild(veil);
    // A scroll view at (120, 20), 60x60, whose red content reaches far outside it.
    ScrollView* sv = ScrollView::create();
    sv->setContentSize({60, 60});
    sv->setPosition(120, 20);
    sv->setInnerContainerSize({60, 200});
    root->addChild(sv);
    ImageView* red = ImageView::create(png("red.png", 60, 200, Color(255, 0, 0)));
    ASSERT_NE(red, nullptr);
    red->setAnchorPoint({0, 0});
    sv->addChild(red);

    drawInto(*r, root);
    Picture shot = r->readFrame(&error);
    ASSERT_FALSE(shot.empty()) << error;
    // Screen rows run top-down: world y 50 is row 149.
    const Color veiled = shot.at(50, 100);
    EXPECT_NEAR(veiled.r, 255 - 178, 3);
    EXPECT_EQ(shot.at(150, 100 - 50 + 99), Color(255, 0, 0, 255));  // world (150, 50): inside the view
    EXPECT_EQ(shot.at(150, 199 - 150), Color::white());             // world (150, 150): clipped away
}

TEST_F(Drawing, LayoutPassReachesEveryWidget) {
    // A text inside a plain node inside a panel: a layout pass from the top re-measures it.
    Panel* top = Panel::create();
    Node* middle = Node::create();
    top->addChild(middle);
    Text* t = Text::create("Hello", 30);
    middle->addChild(t);
    const Size measured = t->getContentSize();
    t->Node::setContentSize({1, 1});  // a size changed behind the text's back
    EXPECT_EQ(t->getContentSize(), Size(1, 1));
    top->doLayout();
    EXPECT_EQ(t->getContentSize(), measured);
}

}  // namespace
