// The content build (tools/cmake/GlimContent.cmake) on a small fixture project: what each kind of source
// becomes, that an edit rebuilds only what comes from it, and that bad content fails the build.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/tools/ToolTestSupport.h"
#include "tools/lib/Png.h"

namespace {

namespace fs = std::filesystem;

// Runs the real content build in a scratch folder and looks at the files and messages it leaves.
// SetUp writes a small CMake project with one source of each kind and configures it with Ninja; a
// test then calls build(), reads results through out(), changes sources through src() and edit(),
// and builds again. The tests that edit build once beforehand, so that what the next build prints
// comes from the edit alone. This helper makes a picture of one flat colour, so any pixel can be
// sampled.
std::string svg(int w, int h, const char* colour) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\"><rect width=\"100%\" height=\"100%\" fill=\"" + colour + "\"/></svg>\n";
}

// Serves both as the fixture's scene and as the repair after a broken edit. The script object
// lists item before dis, and the compiled customData text is expected in that same order.
const char* kScene = R"({ "format": "glimmerhold-scene", "version": 1,
  "root": { "type": "Layer", "name": "s00", "children": [
    { "type": "ImageView", "name": "key", "picture": "key_i.png",
      "script": { "item": ["key_i.png"], "dis": true } } ] } }
)";

// Edits a file and moves its time stamp clearly forward, so the build sees the change on any file system.
void edit(const std::string& path, const std::string& text) {
    // The text goes first, since writing the file afterwards would reset the time stamp to the
    // present.
    tooltest::writeText(path, text);
    fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::seconds(5));
}

class ContentBuild : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests match Ninja's own "no work to do" text. A skip in SetUp also keeps the test
        // body from running.
        if (std::string(GLIM_CMAKE_GENERATOR) != "Ninja") GTEST_SKIP() << "the fixture build expects Ninja";
        const std::string ep = dir / "project/Ep";
        // The project enables no languages, so configuring needs no compiler. GLIM_SOURCE_DIR is
        // pasted in as a string literal, while CMAKE_BINARY_DIR is left for CMake to expand.
        tooltest::writeText(dir / "project/CMakeLists.txt",
                            "cmake_minimum_required(VERSION 3.25)\nproject(ContentFixture NONE)\n"
                            "include(\"" GLIM_SOURCE_DIR "/tools/cmake/GlimContent.cmake\")\n"
                            "glim_add_content_dir(Ep ${CMAKE_BINARY_DIR}/res/Ep)\n"
                            "glim_add_content_dir(Empty ${CMAKE_BINARY_DIR}/res/Empty)\n");
        // A content folder with no sources at all must still configure and build.
        fs::create_directories(dir / "project/Empty");
        tooltest::writeText(ep + "/scenes/s00.scene.json", kScene);
        tooltest::writeText(ep + "/art/items/key_i.svg", svg(20, 10, "red"));
        tooltest::writeText(ep + "/art/items/box_i.svg", svg(8, 8, "green"));
        // The inner extension picks the output format: launch_en_bg.jpg.svg becomes
        // launch_en_bg.jpg, while key_i.svg becomes key_i.png.
        tooltest::writeText(ep + "/art/ui/launch_en_bg.jpg.svg", svg(16, 16, "blue"));
        tooltest::writeText(ep + "/sounds/hint.wav.sox", "# a short beep, as in the café (an accented comment must not hide the recipe)\n-n -r 22050 -c 1 OUT synth 0.05 sine 880\n");
        tooltest::writeText(ep + "/sounds/itemget.mp3.sox", "-n -r 22050 -c 1 OUT synth 0.05 sine 440 fade 0 0.05 0.01\n");
        // The inputs name the built img/items/ folder, not the art/items/ sources, so the pictures
        // must be rasterised before packing. The base strips the folder, leaving frame names such
        // as key_i.png.
        tooltest::writeText(ep + "/atlases/Pic01.atlas.json", R"({ "inputs": ["img/items/"], "base": "img/items" })");
        tooltest::writeText(ep + "/files/particle/fireworks.plist", "{\"particles\": 12}\n");
        tooltest::writeText(ep + "/texts/en.json", "{}\n");

        tooltest::RunResult configure = tooltest::run(
            std::string(GLIM_CMAKE_COMMAND) + " -G Ninja -S " + tooltest::shellQuote(dir / "project") + " -B " +
            tooltest::shellQuote(dir / "build") + " -DGLIM_SCENEC=" GLIM_SCENEC " -DGLIM_ATLASPACK=" GLIM_ATLASPACK
            " -DGLIM_PNGTOJPEG=" GLIM_PNGTOJPEG);
        // A fatal failure in SetUp keeps the test body from running on a project that was not
        // configured.
        ASSERT_EQ(configure.status, 0) << configure.output;
    }

    // Hands back the result unchecked, because some tests expect the build to fail.
    tooltest::RunResult build() {
        return tooltest::run(std::string(GLIM_CMAKE_COMMAND) + " --build " + tooltest::shellQuote(dir / "build"));
    }

    std::string out(const std::string& rel) { return dir / ("build/res/Ep/" + rel); }
    std::string src(const std::string& rel) { return dir / ("project/Ep/" + rel); }

    tooltest::ScratchDir dir;
};

TEST_F(ContentBuild, EveryKindOfSourceBecomesItsOutput) {
    tooltest::RunResult first = build();
    ASSERT_EQ(first.status, 0) << first.output;

    nlohmann::json scene = nlohmann::json::parse(tooltest::readText(out("s00.csb")));
    EXPECT_EQ(scene["root"]["children"][0]["customData"], "{\"item\":[\"key_i.png\"],\"dis\":true}");

    tools::RgbaPicture key;
    std::string error;
    ASSERT_TRUE(tools::readPng(out("img/items/key_i.png"), key, &error)) << error;
    EXPECT_EQ(key.width, 20u) << "rasterised at the size the SVG declares";
    EXPECT_EQ(key.height, 10u);
    EXPECT_EQ(key.at(5, 5)[0], 255);  // red
    EXPECT_EQ(key.at(5, 5)[1], 0);

    EXPECT_EQ(tooltest::readText(out("img/ui/launch_en_bg.jpg")).substr(0, 3), "\xFF\xD8\xFF") << "a real JPEG";
    EXPECT_FALSE(fs::exists(out("img/ui/launch_en_bg.jpg.tmp.png")));
    EXPECT_EQ(tooltest::readText(out("hint.wav")).substr(0, 4), "RIFF");
    std::string mp3 = tooltest::readText(out("itemget.mp3"));
    // Stops the test here if the file is too short, because the next check indexes its first two
    // bytes.
    ASSERT_GE(mp3.size(), 3u);
    // The file may open with an ID3 tag or straight with an MPEG frame, whose first 11 bits are
    // set: 0xFF, then a byte such as 0xFB, where 0xFB & 0xE0 is 0xE0. The casts matter where char
    // is signed and 0xFF would compare as -1.
    EXPECT_TRUE(mp3.substr(0, 3) == "ID3" || (static_cast<unsigned char>(mp3[0]) == 0xFF &&
                                             (static_cast<unsigned char>(mp3[1]) & 0xE0) == 0xE0))
        << "an MPEG audio file";
    EXPECT_EQ(tooltest::readText(out("particle/fireworks.plist")), "{\"particles\": 12}\n");
    EXPECT_FALSE(fs::exists(out("texts")));

    nlohmann::json atlas = nlohmann::json::parse(tooltest::readText(out("Pic01.plist")));
    EXPECT_TRUE(atlas["frames"].contains("key_i.png"));
    EXPECT_TRUE(atlas["frames"].contains("box_i.png"));
    // Exactly two, so the picture under img/ui stayed out of the atlas.
    EXPECT_EQ(atlas["frames"].size(), 2u);
    EXPECT_TRUE(fs::exists(out("Pic01.png")));

    tooltest::RunResult again = build();
    EXPECT_NE(again.output.find("no work to do"), std::string::npos) << again.output;
}

TEST_F(ContentBuild, AnEditRebuildsOnlyWhatComesFromIt) {
    ASSERT_EQ(build().status, 0);
    edit(src("art/items/key_i.svg"), svg(24, 10, "red"));
    tooltest::RunResult rebuilt = build();
    ASSERT_EQ(rebuilt.status, 0) << rebuilt.output;
    EXPECT_NE(rebuilt.output.find("Rasterising img/items/key_i.png"), std::string::npos) << rebuilt.output;
    EXPECT_NE(rebuilt.output.find("Packing atlas Pic01.plist"), std::string::npos) << rebuilt.output;
    for (const char* untouched : {"box_i.png", "launch_en_bg", "Compiling scene", "Making sound", "fireworks"})
        EXPECT_EQ(rebuilt.output.find(untouched), std::string::npos) << untouched << " was rebuilt:\n" << rebuilt.output;
    nlohmann::json atlas = nlohmann::json::parse(tooltest::readText(out("Pic01.plist")));
    // The new width of 24 shows that the atlas was packed from the fresh picture, not from the one
    // left by the first build.
    EXPECT_EQ(atlas["frames"]["key_i.png"]["sourceSize"], nlohmann::json::array({24, 10}));

    // A new picture in an atlas folder is found without configuring by hand.
    edit(src("art/items/cup_i.svg"), svg(6, 6, "white"));
    tooltest::RunResult added = build();
    ASSERT_EQ(added.status, 0) << added.output;
    atlas = nlohmann::json::parse(tooltest::readText(out("Pic01.plist")));
    EXPECT_TRUE(atlas["frames"].contains("cup_i.png")) << added.output;
}

TEST_F(ContentBuild, BadContentFailsTheBuildUntilItIsFixed) {
    ASSERT_EQ(build().status, 0);
    // The misspelt type sits on the second line, where the "type" key starts at column 13; the
    // expected message points at that key, not at its value.
    edit(src("scenes/s00.scene.json"), "{ \"format\": \"glimmerhold-scene\", \"version\": 1,\n  \"root\": { \"type\": \"Lyer\" } }\n");
    tooltest::RunResult failed = build();
    EXPECT_NE(failed.status, 0);
    EXPECT_NE(failed.output.find("s00.scene.json:2:13: \"type\" must be one of"), std::string::npos) << failed.output;
    // The failure is not forgotten: the next build tries again instead of trusting the old scene file.
    EXPECT_NE(build().status, 0);

    // The scene is mended first, so the next failure can come only from the recipe, which no
    // longer contains OUT.
    edit(src("scenes/s00.scene.json"), kScene);
    edit(src("sounds/hint.wav.sox"), "-n -r 22050 -c 1 synth 0.05 sine 880\n");
    tooltest::RunResult recipe = build();
    EXPECT_NE(recipe.status, 0);
    EXPECT_NE(recipe.output.find("hint.wav.sox:1:1: the recipe must name the output exactly once"), std::string::npos)
        << recipe.output;
}

}  // namespace
