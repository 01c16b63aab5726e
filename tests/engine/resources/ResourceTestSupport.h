// Fixtures shared by the resources tests: a scratch resource folder with its own file system, frame
// cache, picture source and scene reader, plus helpers to write files and pictures into it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Object.h"
#include "engine/render/Picture.h"
#include "engine/resources/FrameCache.h"
#include "engine/resources/ParticleSystem.h"
#include "engine/resources/ResourcePictureSource.h"
#include "engine/resources/SceneReader.h"
#include "engine/scene/Stage.h"
#include "engine/services/FileSystem.h"
#include "engine/timeline/Timeline.h"
#include "support/ScratchDir.h"

namespace glim_test {

using testsupport::ScratchDir;


// Resources are read from a scratch folder through a file system of the test's own; widgets resolve
// pictures through a source on that folder and this fixture's frame cache.
struct ResourceFixture : ::testing::Test {
    eng::ReleasePool pool;
    ScratchDir dir;
    eng::FileSystem fs;
    eng::FrameCache frames{fs};
    eng::ResourcePictureSource pictures{frames, fs};
    eng::SceneReader reader{fs};

    void SetUp() override {
        fs.setResourceRoot(dir.path().string());
        eng::setPictureSource(&pictures);
        eng::installTimelinePictureApplier();
    }
    void TearDown() override {
        eng::Stage::instance().reset();
        pool.drain();
        eng::setPictureSource(nullptr);
        eng::Timeline::setPictureApplier(nullptr);
        eng::clearParticleCache();
    }

    std::string path(const std::string& name) const { return (dir.path() / name).string(); }
    void write(const std::string& name, const std::string& bytes) const {
        const auto p = dir.path() / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // A w x h PNG whose left half is `left` and right half `right`.
    void writePng(const std::string& name, int w, int h, eng::Color left, eng::Color right = {}) const {
        eng::Picture p(w, h, left);
        for (int y = 0; y < h; ++y)
            for (int x = w / 2; x < w; ++x) p.set(x, y, right);
        std::filesystem::create_directories((dir.path() / name).parent_path());
        std::string err;
        ASSERT_TRUE(eng::savePng(p, path(name), &err)) << err;
    }
};

}  // namespace glim_test
