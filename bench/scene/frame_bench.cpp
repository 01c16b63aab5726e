// The frame step without drawing: scheduler, actions and timelines of a scene on the virtual clock.
//
// Goal: a 500-node scene with 100 running actions costs under 1% of the 33 ms frame budget (330 µs),
// and ten times the nodes cost no more than 11 times as much. The 5,000-node case keeps the 100 actions
// (node count alone must not make a frame dearer); the 1,000-action case shows the cost per action.
// BM_FrameDrawn is the same frame drawn into the headless driver's offscreen frame, behind a full-screen
// opaque room background as every room has, so clearing and visiting count too.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/scene/actions/Actions.h"
#include "engine/timeline/Timeline.h"

namespace {

using namespace eng;

constexpr float kFrame = 1.0f / 30.0f;

// A room-like tree: a root with panels of 50 nodes each, every node with a timelineId.
struct FrameScene {
    ReleasePool pool;
    Stage& stage = Stage::instance();
    std::vector<Node*> nodes;
    int calls = 0;

    FrameScene(int nodeCount, int actionCount, bool timeline) {
        stage.reset();
        Scene* scene = Scene::create();
        stage.runWithScene(scene);
        Node* root = Node::create();
        scene->addChild(root);
        Node* panel = nullptr;
        for (int i = 0; i < nodeCount; ++i) {
            if (i % 50 == 0) {
                panel = Node::create();
                root->addChild(panel);
            }
            Node* n = Node::create();
            n->setName("n" + std::to_string(i));
            n->setTimelineId(i);
            n->setContentSize({40, 40});
            panel->addChild(n);
            nodes.push_back(n);
        }
        // The kinds of actions the game runs: swings, fades, moves, and waits that end in a call.
        for (int i = 0; i < actionCount; ++i) {
            Node* n = nodes[static_cast<std::size_t>(i * 7) % nodes.size()];
            Action* a = nullptr;
            switch (i % 4) {
                case 0:
                    a = RepeatForever::create(Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {-10, 0})));
                    break;
                case 1:
                    a = RepeatForever::create(Sequence::create(FadeTo::create(0.4f, 60), FadeTo::create(0.4f, 255)));
                    break;
                case 2:
                    a = RepeatForever::create(EaseBackOut::create(RotateBy::create(0.6f, 30)));
                    break;
                default:
                    a = RepeatForever::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([this] { ++calls; })));
                    break;
            }
            n->runAction(a);
        }
        if (timeline) {
            // One looping scene timeline moving 100 of the nodes, as a "_loopAction" room does.
            TimelineData d;
            d.duration = 120;
            for (int i = 0; i < 100 && i < nodeCount; ++i) {
                TimelineTrack t;
                t.timelineId = i * (nodeCount / 100);
                t.property = TimelineProperty::Position;
                TimelineKey k0, k1, k2;
                k0.frame = 0;
                k1.frame = 60;
                k1.point = {20, 10};
                k1.ease = KeyEase::InOut;
                k2.frame = 120;
                t.keys = {k0, k1, k2};
                d.tracks.push_back(t);
            }
            d.events = {{30, "tick"}, {90, "tock"}};
            Timeline* tl = Timeline::create(d);
            tl->setFrameEventCallback([this](const std::string&, int) { ++calls; });
            tl->playFromFrame(0, true);
            root->runAction(tl);
        }
        stage.stepFrame(kFrame);  // starts every clock
    }
    ~FrameScene() { stage.reset(); }
};

void frame(benchmark::State& state, bool timeline) {
    FrameScene s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), timeline);
    for (auto _ : state) s.stage.stepFrame(kFrame);
    state.counters["nodes"] = static_cast<double>(state.range(0));
    state.counters["actions"] = static_cast<double>(s.stage.actions().size());
    benchmark::DoNotOptimize(s.calls);
}

void BM_Frame(benchmark::State& state) { frame(state, false); }

// Draws the whole frame with one picture.
class Background : public Node {
public:
    explicit Background(Texture* t) : texture_(t) { setContentSize({750, 1334}); }
    void draw(const DrawState& state) override {
        state.renderer->drawTexture(texture_.get(), state.transform, Rect(0, 0, 750, 1334), QuadStyle{Color::white(), state.opacity});
    }

private:
    Retained<Texture> texture_;
};

void BM_FrameDrawn(benchmark::State& state) {
    FrameScene s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
    auto renderer = SdlRenderer::createOffscreen(750, 1334);
    Texture* room = Texture::create(Picture(750, 1334, Color(90, 70, 50, 255)), "room");
    auto* bg = new Background(room);
    bg->autorelease();
    s.stage.getRunningScene()->addChild(bg, -1);
    s.stage.display().setFrameSize({750, 1334});
    s.stage.display().setDesignResolution({750, 1334}, ResolutionPolicy::ShowAll);
    s.stage.setRenderer(renderer.get());
    s.stage.stepFrame(kFrame);
    for (auto _ : state) s.stage.stepFrame(kFrame);
    s.stage.setRenderer(nullptr);
    state.counters["nodes"] = static_cast<double>(state.range(0));
    benchmark::DoNotOptimize(s.calls);
}
void BM_FrameWithTimeline(benchmark::State& state) { frame(state, true); }

BENCHMARK(BM_Frame)->Args({500, 100})->Args({5000, 100})->Args({5000, 1000})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDrawn)->Args({500, 100})->Args({5000, 100})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithTimeline)->Args({500, 100})->Args({5000, 100})->Unit(benchmark::kMicrosecond);

}  // namespace
