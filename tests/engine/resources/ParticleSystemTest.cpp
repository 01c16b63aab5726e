// Particle systems: the description file, emission over time with a fixed seed, motion, finite runs that
// end and remove themselves, stop and reset, and drawing one quad per particle.
#include "engine/resources/ParticleSystem.h"

#include <gtest/gtest.h>

#include "ResourceTestSupport.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/scene/Scene.h"

namespace {

using eng::ParticleDescription;
using eng::ParticleSystem;
using eng::Vec2;

constexpr float kFrame = 1.0f / 30;

struct ParticleTest : glim_test::ResourceFixture {
    eng::Scene* scene = nullptr;
    void SetUp() override {
        ResourceFixture::SetUp();
        scene = eng::Scene::create();
        eng::Stage::instance().runWithScene(scene);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Stage::instance().stepFrame(kFrame);
    }
    static ParticleDescription steady(float rate, float lifetime, int max = 1000) {
        ParticleDescription d;
        d.emissionRate = rate;
        d.lifetime = lifetime;
        d.maxParticles = max;
        d.speedVariance = 40;
        d.angleVariance = 180;
        d.positionVariance = Vec2(5, 5);
        return d;
    }
};

TEST_F(ParticleTest, DescriptionFileGivesEveryValueAndRefusesMistakes) {
    write("particle/fireworks.plist", R"({ "format": "glimmerhold-particles", "version": 1,
      "maxParticles": 150, "duration": 0.2, "emissionRate": 600, "lifetime": 1.1, "lifetimeVariance": 0.3,
      "speed": 260, "speedVariance": 70, "angle": 90, "angleVariance": 180, "gravity": [0, -220],
      "positionVariance": [3, 4], "startSize": 14, "startSizeVariance": 4, "endSize": 2, "endSizeVariance": 1,
      "startColor": [255, 230, 140, 255], "startColorVariance": [0, 25, 60, 0],
      "endColor": [255, 90, 40, 0], "endColorVariance": [0, 0, 0, 0], "texture": "particle/spark.png",
      "positions": "relative" })");
    eng::ResourceError err;
    auto d = eng::loadParticleDescription(fs, "particle/fireworks.plist", &err);
    ASSERT_TRUE(d) << err.describe();
    EXPECT_EQ(d->maxParticles, 150);
    EXPECT_FLOAT_EQ(d->duration, 0.2f);
    EXPECT_FLOAT_EQ(d->effectiveRate(), 600);
    EXPECT_FLOAT_EQ(d->lifetime, 1.1f);
    EXPECT_FLOAT_EQ(d->lifetimeVariance, 0.3f);
    EXPECT_FLOAT_EQ(d->speed, 260);
    EXPECT_FLOAT_EQ(d->speedVariance, 70);
    EXPECT_FLOAT_EQ(d->angle, 90);
    EXPECT_FLOAT_EQ(d->angleVariance, 180);
    EXPECT_EQ(d->gravity, Vec2(0, -220));
    EXPECT_EQ(d->positionVariance, Vec2(3, 4));
    EXPECT_FLOAT_EQ(d->startSize, 14);
    EXPECT_FLOAT_EQ(d->endSize, 2);
    EXPECT_FLOAT_EQ(d->startColor.g, 230 / 255.0f);
    EXPECT_FLOAT_EQ(d->startColorVariance.b, 60 / 255.0f);
    EXPECT_FLOAT_EQ(d->endColor.a, 0);
    EXPECT_EQ(d->texture, "particle/spark.png");
    EXPECT_EQ(d->positions, ParticleDescription::Positions::Relative);
    EXPECT_EQ(eng::loadParticleDescription(fs, "particle/fireworks.plist", nullptr), d) << "read once, then cached";

    ParticleDescription defaults;
    ASSERT_TRUE(eng::parseParticleDescription(R"({ "format": "glimmerhold-particles", "version": 1, "lifetime": 2 })",
                                              "p.plist", defaults, &err));
    EXPECT_FLOAT_EQ(defaults.effectiveRate(), 50) << "no rate: the pool refills once a lifetime";
    EXPECT_FLOAT_EQ(defaults.duration, -1);
    EXPECT_EQ(defaults.positions, ParticleDescription::Positions::Free);

    struct Case {
        const char* text;
        int column;
        const char* says;
    };
    const Case broken[] = {
        {R"({ "format": "glimmerhold-particles", "version": 1, "lifespan": 2 })", 52, "unknown key \"lifespan\""},
        {R"({ "format": "glimmerhold-particles", "version": 1, "duration": -2 })", 52, "-1 (forever) or a number of seconds"},
        {R"({ "format": "glimmerhold-particles", "version": 1, "maxParticles": 0 })", 52, "\"maxParticles\" must be an int 1..10000"},
        {R"({ "format": "glimmerhold-particles", "version": 1, "lifetime": 0 })", 52, "\"lifetime\" must be a number > 0"},
        {R"({ "format": "glimmerhold-particles", "version": 1, "startColor": [1, 2, 3] })", 52, "[r, g, b, a]"},
        {R"({ "format": "glimmerhold-particles", "version": 2 })", 38, "\"version\" must be 1"},
    };
    for (const Case& c : broken) {
        SCOPED_TRACE(c.text);
        ParticleDescription out;
        out.maxParticles = 3;
        EXPECT_FALSE(eng::parseParticleDescription(c.text, "bad.plist", out, &err));
        EXPECT_EQ(err.describe().rfind("bad.plist:1:" + std::to_string(c.column) + ": ", 0), 0u) << err.describe();
        EXPECT_NE(err.message.find(c.says), std::string::npos) << err.describe();
        EXPECT_EQ(out.maxParticles, 3) << "a refused description leaves the output alone";
    }

    EXPECT_EQ(ParticleSystem::create("particle/none.plist", &err), nullptr);
    EXPECT_NE(err.message.find("particle description not found"), std::string::npos) << err.describe();
}

TEST_F(ParticleTest, EmitsRateTimesElapsedAndTheSameSeedGivesTheSameParticles) {
    ParticleSystem* a = ParticleSystem::create(steady(10, 100));
    ParticleSystem* b = ParticleSystem::create(steady(10, 100));
    ParticleSystem* c = ParticleSystem::create(steady(10, 100));
    eng::Retained<ParticleSystem> offstage(ParticleSystem::create(steady(10, 100)));  // the frame pool would take it
    a->setRandomSeed(7);
    b->setRandomSeed(7);
    c->setRandomSeed(8);
    for (ParticleSystem* p : {a, b, c}) scene->addChild(p);

    frames(15);
    EXPECT_EQ(a->getEmittedCount(), 5u);
    frames(15);
    EXPECT_EQ(a->getEmittedCount(), 10u);
    EXPECT_EQ(a->getParticleCount(), 10u);
    frames(30);
    EXPECT_EQ(a->getEmittedCount(), 20u);
    EXPECT_EQ(offstage->getEmittedCount(), 0u) << "a system outside the running scene stands still";

    ASSERT_EQ(b->getParticleCount(), a->getParticleCount());
    bool allSame = true, anyDifferent = false;
    for (std::size_t i = 0; i < a->getParticleCount(); ++i) {
        const auto &pa = a->getParticles()[i], &pb = b->getParticles()[i], &pc = c->getParticles()[i];
        allSame = allSame && pa.position == pb.position && pa.velocity == pb.velocity && pa.startSize == pb.startSize;
        anyDifferent = anyDifferent || !(pa.position == pc.position);
    }
    EXPECT_TRUE(allSame) << "same seed, same particles";
    EXPECT_TRUE(anyDifferent) << "another seed, other particles";
}

TEST_F(ParticleTest, NoMoreThanMaxParticlesAreAliveAndALongPauseDoesNotFlood) {
    ParticleSystem* p = ParticleSystem::create(steady(100, 100, 5));
    scene->addChild(p);
    frames(30);
    EXPECT_EQ(p->getParticleCount(), 5u);
    EXPECT_EQ(p->getEmittedCount(), 5u);
    p->advance(1e6f);  // a frame after a very long stall: bounded work, still at most the pool
    EXPECT_EQ(p->getParticleCount(), 5u);
}

TEST_F(ParticleTest, ParticlesMoveByAngleSpeedAndGravityAndFreeOnesStayBehind) {
    ParticleDescription d;
    d.emissionRate = 1;
    d.lifetime = 10;
    d.speed = 100;
    d.angle = 0;  // to the right
    d.gravity = Vec2(0, -10);
    eng::Node* holder = eng::Node::create();
    holder->setPosition(200, 300);
    scene->addChild(holder);
    ParticleSystem* free = ParticleSystem::create(d);
    d.angle = 90;  // straight up
    d.positions = ParticleDescription::Positions::Relative;
    ParticleSystem* relative = ParticleSystem::create(d);
    free->setPosition(10, 20);
    holder->addChild(free);
    holder->addChild(relative);

    free->advance(1.0f);  // the first emission is due after one second, at the emitter
    relative->advance(1.0f);
    ASSERT_EQ(free->getParticleCount(), 1u);
    EXPECT_EQ(free->getParticles()[0].position, Vec2(210, 320)) << "free particles live in world space";
    EXPECT_EQ(relative->getParticles()[0].position, Vec2(0, 0)) << "relative ones in the emitter's";

    free->advance(0.5f);
    relative->advance(0.5f);
    EXPECT_EQ(free->getParticles()[0].velocity, Vec2(100, -5));
    EXPECT_EQ(free->getParticles()[0].position, Vec2(260, 317.5f));
    EXPECT_NEAR(relative->getParticles()[0].velocity.x, 0, 1e-4);
    EXPECT_FLOAT_EQ(relative->getParticles()[0].velocity.y, 95);
    EXPECT_NEAR(relative->getParticles()[0].position.x, 0, 1e-4);
    EXPECT_FLOAT_EQ(relative->getParticles()[0].position.y, 47.5f);

    holder->setPosition(0, 0);  // the rocket flies on; its trail does not
    free->advance(0.001f);
    EXPECT_NEAR(free->getParticles()[0].position.x, 260.1f, 1e-3);
}

TEST_F(ParticleTest, FiniteDurationEndsAndTheSystemRemovesItself) {
    ParticleDescription d = steady(20, 0.3f);
    d.lifetimeVariance = 0;
    d.duration = 0.5f;
    ParticleSystem* burst = ParticleSystem::create(d);
    ParticleSystem* kept = ParticleSystem::create(d);
    burst->setAutoRemoveOnFinish(true);
    eng::Node* parent = eng::Node::create();
    scene->addChild(parent);
    parent->addChild(burst);
    parent->addChild(kept);
    eng::Retained<ParticleSystem> watch(burst);

    frames(15);  // 0.5 s: emission is over
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(burst->getEmittedCount(), 10u);
    EXPECT_GT(burst->getParticleCount(), 0u) << "what is out lives on";
    EXPECT_EQ(burst->getParent(), parent);
    frames(10);  // past the last particle's 0.3 s
    EXPECT_TRUE(burst->isFinished());
    EXPECT_EQ(burst->getParent(), nullptr) << "finished with auto-remove on: gone from the tree";
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_TRUE(kept->isFinished());
    EXPECT_EQ(kept->getParent(), parent) << "without auto-remove it stays";
    frames(3);
    EXPECT_EQ(watch->getEmittedCount(), 10u) << "and nothing runs on the removed one";
}

TEST_F(ParticleTest, StopEndsEmissionAndResetStartsAgain) {
    ParticleSystem* p = ParticleSystem::create(steady(30, 0.5f));
    scene->addChild(p);
    frames(10);
    const auto emitted = p->getEmittedCount();
    ASSERT_GT(emitted, 0u);
    p->stopSystem();
    frames(20);
    EXPECT_EQ(p->getEmittedCount(), emitted);
    EXPECT_TRUE(p->isFinished());
    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 0u);
    frames(10);
    EXPECT_EQ(p->getEmittedCount(), emitted) << "the same count again from time zero";
}

TEST_F(ParticleTest, DrawsOneQuadPerParticleWithItsPicture) {
    writePng("particle/spark.png", 8, 8, eng::Color(255, 255, 255), eng::Color(255, 255, 255));
    ParticleDescription d = steady(10, 100);
    ParticleSystem* dots = ParticleSystem::create(d);
    d.texture = "particle/spark.png";
    ParticleSystem* sparks = ParticleSystem::create(d);
    dots->setPosition(375, 667);  // mid-frame, so no particle is culled off screen
    sparks->setPosition(375, 667);
    scene->addChild(dots);
    scene->addChild(sparks);
    frames(30);

    eng::RecordingRenderer renderer;
    renderer.beginFrame(eng::ColorF{});
    scene->visit(&renderer, eng::Transform2D::identity(), 1.0f);
    renderer.endFrame();
    EXPECT_EQ(renderer.drawsOf("particle dot").size(), dots->getParticleCount());
    const auto sparkDraws = renderer.drawsOf(fs.fullPathFor("particle/spark.png"));
    EXPECT_EQ(sparkDraws.size(), sparks->getParticleCount());
}

}  // namespace
