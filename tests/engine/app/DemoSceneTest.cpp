// The engine demo: a hand-written scene file with widgets, Latin and CJK text, a timeline and a particle
// system, plus a table view built in code, run for a second on the virtual clock and drawn offscreen.
// The picture goes to the build tree (demo.png) and the checks read its pixels, so a change that breaks
// drawing, text, the timeline or particles shows here as it would on screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/app/MainLoop.h"
#include "engine/base/Object.h"
#include "engine/render/Picture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/FrameCache.h"
#include "engine/resources/ParticleSystem.h"
#include "engine/resources/ResourcePictureSource.h"
#include "engine/resources/SceneReader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/services/FileSystem.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

namespace {

using namespace eng;

constexpr int kWidth = 750, kHeight = 1334;

// Ten numbered tiles in a horizontal strip, each its own colour.
struct Tiles : TableDataSource {
    static Color colorOf(std::size_t i) {
        static const Color palette[] = {{236, 94, 84}, {245, 166, 35}, {120, 196, 90}, {64, 170, 210}, {150, 110, 220}};
        return palette[i % 5];
    }
    std::size_t numberOfCells(TableView*) override { return 10; }
    Size cellSizeAt(TableView*, std::size_t) override { return {150, 180}; }
    TableViewCell* cellAt(TableView* table, std::size_t index) override {
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            Panel* tile = Panel::create();
            tile->setName("tile");
            tile->setPosition(10, 10);
            tile->setContentSize({130, 160});
            cell->addChild(tile);
            Text* label = Text::create("", 56);
            label->setName("label");
            label->setPosition(65, 80);
            tile->addChild(label);
        }
        auto* tile = static_cast<Panel*>(cell->getChildByName("tile"));
        tile->setBackgroundColor(colorOf(index));
        static_cast<Text*>(tile->getChildByName("label"))->setString(std::to_string(index + 1));
        return cell;
    }
};

class DemoScene : public ::testing::Test {
protected:
    void SetUp() override {
        fs.setResourceRoot(std::string(GLIM_SOURCE_DIR) + "/tests/engine/app/data");
        setPictureSource(&pictures);
        installTimelinePictureApplier();
        Display& d = Stage::instance().display();
        d.setView("demo", {kWidth, kHeight});
        d.setDesignResolution({kWidth, kHeight}, ResolutionPolicy::ShowAll);
        d.setFrameInterval(1.0f / 30);
        std::string error;
        renderer = SdlRenderer::createOffscreen(kWidth, kHeight, &error);
        ASSERT_TRUE(renderer) << error;
        Stage::instance().setRenderer(renderer.get());
    }
    void TearDown() override {
        Stage::instance().reset();
        Stage::instance().setRenderer(nullptr);
        Stage::instance().display() = Display();
        pool.drain();
        setPictureSource(nullptr);
        Timeline::setPictureApplier(nullptr);
        clearParticleCache();
    }

    // The pixel under a design point (the frame is the design area here, y flipped).
    Color at(const Picture& frame, float x, float y) const {
        return frame.at(static_cast<int>(x), kHeight - 1 - static_cast<int>(y));
    }
    // Pixels of a node's world rectangle for which `pick` holds.
    int count(const Picture& frame, Node* n, const std::function<bool(Color)>& pick) const {
        const Rect r = n->getWorldRect();
        int hits = 0;
        for (int y = static_cast<int>(r.minY()); y < static_cast<int>(r.maxY()); ++y)
            for (int x = static_cast<int>(r.minX()); x < static_cast<int>(r.maxX()); ++x)
                if (pick(at(frame, static_cast<float>(x), static_cast<float>(y)))) ++hits;
        return hits;
    }
    static bool near(Color a, Color b, int tolerance = 6) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    ReleasePool pool;
    FileSystem fs;
    FrameCache frames{fs};
    ResourcePictureSource pictures{frames, fs};
    SceneReader reader{fs};
    std::unique_ptr<SdlRenderer> renderer;
    Tiles tiles;
};

TEST_F(DemoScene, DrawsWidgetsTextTimelineParticlesAndATable) {
    Node* root = reader.load("demo.csb");
    ASSERT_TRUE(root) << reader.lastError().describe();
    Timeline* timeline = reader.loadTimeline("demo.csb");
    ASSERT_TRUE(timeline) << reader.lastError().describe();

    // The table strip is built in code, as the game builds its item bar.
    TableView* table = TableView::create(&tiles, {kWidth, 200});
    table->setName("tiles");
    table->setDirection(ScrollDirection::Horizontal);
    table->setBackgroundColor({40, 48, 80});
    table->setPosition(0, 40);
    root->addChild(table);
    table->reloadData();

    Scene* scene = Scene::create();
    scene->addChild(root);
    Stage::instance().runWithScene(scene);
    auto* sparks = dynamic_cast<ParticleSystem*>(root->findByName("sparks"));
    ASSERT_TRUE(sparks);
    sparks->setRandomSeed(7);  // the same sparks on every run
    root->runAction(timeline);
    std::vector<std::string> events;
    timeline->setFrameEventCallback([&](const std::string& name, int) { events.push_back(name); });
    ASSERT_TRUE(timeline->play("glide", true));

    Node* orb = root->findByName("orb");
    ASSERT_TRUE(orb);
    const Vec2 orbStart = orb->convertToWorldSpace({24, 24});
    MainLoop loop(MainLoop::Clock::Virtual);
    loop.stepFrames(30);  // one second

    std::string error;
    const Picture frame = renderer->readFrame(&error);
    ASSERT_FALSE(frame.empty()) << error;
    ASSERT_EQ(frame.width(), kWidth);
    ASSERT_EQ(frame.height(), kHeight);
    const std::string out = std::string(GLIM_BINARY_DIR) + "/demo.png";
    ASSERT_TRUE(savePng(frame, out, &error)) << error;

    // Panels fill with their colours.
    EXPECT_TRUE(near(at(frame, 10, 1320), {28, 34, 56})) << "backdrop";
    EXPECT_TRUE(near(at(frame, 670, 1120), {246, 241, 228})) << "card";
    EXPECT_TRUE(near(at(frame, 80, 610), {46, 56, 92})) << "track";

    // Text is drawn with the font: ink of the text colour inside each text's box, Latin and CJK alike.
    auto* title = root->findByName("title");
    auto* latin = root->findByName("latin");
    auto* cjk = dynamic_cast<Text*>(root->findByName("cjk"));
    ASSERT_TRUE(title && latin && cjk);
    EXPECT_GT(count(frame, title, [](Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 800);
    EXPECT_GT(count(frame, latin, [](Color c) { return c.r < 110 && c.g < 110 && c.b < 130; }), 500);
    EXPECT_GT(count(frame, cjk, [](Color c) { return c.r > 140 && c.g < 90 && c.b < 90; }), 800);
    // Ten CJK characters at 36: a font without them would leave the line far shorter or empty.
    EXPECT_GT(cjk->getContentSize().width, 280);

    // The button shows its picture with its title on it; the image view its picture.
    auto* button = dynamic_cast<Button*>(root->findByName("btn_ok"));
    ASSERT_TRUE(button);
    const Rect b = button->getWorldRect();
    EXPECT_TRUE(near(at(frame, b.minX() + 16, (b.minY() + b.maxY()) / 2), {232, 85, 61}, 12));
    EXPECT_GT(count(frame, button, [](Color c) { return c.r > 240 && c.g > 220 && c.b > 220; }), 300);
    auto* gem = root->findByName("gem");
    ASSERT_TRUE(gem);
    const Rect g = gem->getWorldRect();
    const Color gemMiddle = at(frame, (g.minX() + g.maxX()) / 2, (g.minY() + g.maxY()) / 2 - 20);
    EXPECT_GT(gemMiddle.b, 150);
    EXPECT_GT(gemMiddle.b, gemMiddle.r + 40);

    // The timeline glided the orb along its track, near the far end after one second (60 timeline frames
    // at 60 fps, the first step showing frame 0), and rocked the gem.
    EXPECT_GT(orb->getPosition().x, 570);
    EXPECT_LT(orb->getPosition().x, 591);
    EXPECT_NEAR(gem->getRotation(), 10, 0.5);
    const Vec2 orbNow = orb->convertToWorldSpace({24, 24});
    const Color lit = at(frame, orbNow.x, orbNow.y);
    EXPECT_TRUE(lit.r > 220 && lit.g > 160 && lit.b < 170) << int(lit.r) << "," << int(lit.g) << "," << int(lit.b);
    EXPECT_TRUE(near(at(frame, orbStart.x, orbStart.y), {46, 56, 92})) << "the orb left its start";
    loop.stepFrames(2);
    EXPECT_EQ(events, std::vector<std::string>{"far_end"});

    // After a second the fountain is full of sparks, drawn in their warm colours above the emitter.
    EXPECT_GT(sparks->getParticleCount(), 100u);
    int warm = 0;
    for (int y = 300; y < 560; ++y)
        for (int x = 225; x < 525; ++x) {
            const Color c = at(frame, static_cast<float>(x), static_cast<float>(y));
            if (c.r > 150 && c.r > c.b + 60) ++warm;
        }
    EXPECT_GT(warm, 2000);

    // The table shows the tiles that fit, each in its colour, and made no more cells than that.
    EXPECT_EQ(table->visibleCellCount(), 5u);
    EXPECT_TRUE(near(at(frame, 20, 60), Tiles::colorOf(0))) << "first tile";
    EXPECT_TRUE(near(at(frame, 150 * 3 + 20, 60), Tiles::colorOf(3))) << "fourth tile";
    EXPECT_TRUE(near(at(frame, 5, 45), {40, 48, 80})) << "strip between tiles";
}

}  // namespace
