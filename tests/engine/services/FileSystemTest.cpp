// File lookup order, read errors and atomic writes of the engine's file system.
#include "engine/services/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/services/ServicesTestSupport.h"

namespace {

using glim_test::readRaw;
using glim_test::ScratchDir;
using glim_test::writeRaw;
namespace fs = std::filesystem;

// The launch layout of the game: shared files in "lobby", one episode folder, and loose files at the root.
class FileLookup : public ::testing::Test {
protected:
    // The content of each file tells where it lies, so a test can see from the text alone which
    // copy was found. Names that exist in both folders check the order, and names in only one
    // check that the search goes on after a miss.
    void SetUp() override {
        writeRaw(dir / "lobby/bgm.mp3", "lobby bgm");
        writeRaw(dir / "res/Sleepy2019/bgm.mp3", "episode bgm");
        writeRaw(dir / "res/Sleepy2019/s01.csb", "room");
        writeRaw(dir / "res/Sleepy2019/img/items/key_i.png", "episode key");
        writeRaw(dir / "lobby/img/items/key_i.png", "lobby key");
        writeRaw(dir / "res/Sleepy2019/img/only_episode.png", "only episode");
        writeRaw(dir / "root_only.txt", "at the root");
        fs::create_directories(dir / "lobby/folder.csb");  // a directory named like a file
        writeRaw(dir / "res/Sleepy2019/folder.csb", "the real file");
        files.setResourceRoot(dir.path().string());
        files.setSearchPaths({"lobby", "res/Sleepy2019"});
    }

    // Drops the read error, which suits comparisons with known content; tests about failures call
    // readText or readBytes themselves.
    std::string contentOf(const std::string& name) { return files.readText(name).text; }

    // Declared before files, so it is destroyed after it. Each test gets a fresh pair, because
    // gtest builds a new fixture object for every test.
    ScratchDir dir;
    eng::FileSystem files;
};

TEST_F(FileLookup, FirstSearchPathWithTheFileWinsForPlainAndNestedNames) {
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"bgm.mp3", "lobby bgm"},                     // in both: the first path wins
        {"s01.csb", "room"},                          // only in the second
        {"img/items/key_i.png", "lobby key"},         // nested names follow the same order
        {"img/only_episode.png", "only episode"},     // nested, only in the second
        {"root_only.txt", "at the root"},             // finally the name as given, under the root
        {"folder.csb", "the real file"},              // a directory is not a hit
    };
    for (const auto& c : cases) EXPECT_EQ(contentOf(c.name), c.expected) << c.name;
    // The result is the full path below the resource root, not the relative search path joined to
    // the name.
    EXPECT_EQ(files.fullPathFor("bgm.mp3"), (dir.path() / "lobby/bgm.mp3").string());
}

TEST_F(FileLookup, ReplacingAndExtendingTheSearchPathsChangesTheWinner) {
    // Replaces the whole list instead of adding to it, so the order set in SetUp is now reversed.
    files.setSearchPaths({"res/Sleepy2019", "lobby"});
    EXPECT_EQ(contentOf("bgm.mp3"), "episode bgm");
    files.addSearchPath("lobby", /*atFront=*/true);
    EXPECT_EQ(contentOf("bgm.mp3"), "lobby bgm");
    // Adding a path that is already listed does not move or merge it: "lobby" now stands at both
    // ends, and its first place decides the lookup.
    EXPECT_EQ(files.searchPaths(), (std::vector<std::string>{"lobby", "res/Sleepy2019", "lobby"}));
    // Without search paths only the name as given, under the root, is left to try. That finds
    // "lobby/bgm.mp3" but not the bare "bgm.mp3".
    files.setSearchPaths({});
    EXPECT_FALSE(files.exists("bgm.mp3"));
    EXPECT_TRUE(files.exists("lobby/bgm.mp3"));
}

TEST_F(FileLookup, RelativeSearchPathsFollowTheResourceRoot) {
    ScratchDir other;
    writeRaw(other / "lobby/bgm.mp3", "other lobby");
    // The search paths from SetUp are kept as relative text and resolved against the current root,
    // so they now point into the other folder, which has no s01.csb.
    files.setResourceRoot(other.path().string());
    EXPECT_EQ(contentOf("bgm.mp3"), "other lobby");
    EXPECT_FALSE(files.exists("s01.csb"));
    // An absolute search path does not move with the root.
    files.addSearchPath((dir.path() / "res/Sleepy2019").string());
    EXPECT_EQ(contentOf("s01.csb"), "room");
}

TEST_F(FileLookup, AbsoluteNamesAreUsedAsTheyStand) {
    const std::string abs = dir / "res/Sleepy2019/s01.csb";
    EXPECT_EQ(files.fullPathFor(abs), abs);
    // An absolute name skips the search paths, but the file still has to exist for a path to be
    // returned.
    EXPECT_EQ(files.fullPathFor(dir / "nowhere.png"), "");
    EXPECT_EQ(files.fullPathFor(""), "");
}

TEST_F(FileLookup, ReadErrorsNameTheFileAndWhereItWasLookedFor) {
    auto missing = files.readBytes("img/nothing.png");
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.bytes.empty());
    // The message has to carry the name as requested as well as each folder tried in its full
    // form, so that a wrong root can be told from a missing file.
    EXPECT_NE(missing.error.find("img/nothing.png"), std::string::npos) << missing.error;
    EXPECT_NE(missing.error.find((dir.path() / "lobby").string()), std::string::npos) << missing.error;
    EXPECT_NE(missing.error.find((dir.path() / "res/Sleepy2019").string()), std::string::npos) << missing.error;

    auto absent = files.readText(dir / "gone.txt");
    EXPECT_FALSE(absent);
    EXPECT_NE(absent.error.find(dir / "gone.txt"), std::string::npos) << absent.error;
    EXPECT_FALSE(files.readText(""));
}

TEST_F(FileLookup, BytesComeBackUnchanged) {
    // The length is passed explicitly because the text holds a NUL, at which a plain C string
    // would end: 4 + 2 + 4 + 1 + 3 + 1 = 15 bytes. The \r\n would show up any line-end
    // translation, and \xff is never valid in UTF-8.
    const std::string bytes("line\r\nwith\0nul\xff", 15);
    writeRaw(dir / "lobby/raw.bin", bytes);
    auto read = files.readBytes("raw.bin");
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), bytes);
    EXPECT_EQ(files.readText("raw.bin").text, bytes);
}

TEST(FileSystemWrites, WritablePathIsCreatedAndAFailedChangeKeepsTheOldOne) {
    ScratchDir dir;
    eng::FileSystem files;
    // None of the three nested folders exists yet; setting the path has to create them all.
    ASSERT_TRUE(files.setWritablePath(dir / "data/deep/er"));
    EXPECT_TRUE(fs::is_directory(dir / "data/deep/er"));
    EXPECT_EQ(files.writablePath(), dir / "data/deep/er");

    writeRaw(dir / "a_file", "x");
    std::string error;
    // A regular file stands where a parent folder would be needed, so the folder cannot be
    // created. The earlier writable path must then stay in force.
    EXPECT_FALSE(files.setWritablePath(dir / "a_file/sub", &error));
    EXPECT_NE(error.find("a_file"), std::string::npos) << error;
    EXPECT_EQ(files.writablePath(), dir / "data/deep/er");
}

TEST(FileSystemWrites, WriteFileReplacesWholeAndLeavesNoTemporaryFiles) {
    ScratchDir dir;
    eng::FileSystem files;
    ASSERT_TRUE(files.setWritablePath(dir.path().string()));
    std::string error;
    ASSERT_TRUE(files.writeFile("save.json", std::string(100000, 'a'), &error)) << error;
    // Much shorter than the first write, so any tail of the old 100000 bytes left behind would
    // show in the content read back.
    ASSERT_TRUE(files.writeFile("save.json", "short", &error)) << error;
    EXPECT_EQ(readRaw(dir / "save.json"), "short");
    ASSERT_TRUE(files.writeFile(dir / "abs.txt", "", &error)) << error;  // absolute, and empty content
    EXPECT_TRUE(fs::exists(dir / "abs.txt"));
    EXPECT_EQ(fs::file_size(dir / "abs.txt"), 0u);

    int entries = 0;
    for (auto& e : fs::directory_iterator(dir.path())) {
        ++entries;
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
    // Just save.json and abs.txt: the three writes went to two names, and anything more would be a
    // leftover under whatever name.
    EXPECT_EQ(entries, 2);
}

TEST(FileSystemWrites, WriteErrorsNameTheFileAndLeaveTheOldContent) {
    ScratchDir dir;
    eng::FileSystem files;
    ASSERT_TRUE(files.setWritablePath(dir.path().string()));
    std::string error;
    // Writing does not create missing parent folders; that takes a call to createDirectories
    // first.
    EXPECT_FALSE(files.writeFile("no/such/folder/x.txt", "data", &error));
    EXPECT_NE(error.find("no/such/folder"), std::string::npos) << error;

    // A folder in the way of the target: the rename fails and nothing else changes.
    fs::create_directories(dir / "taken");
    // The file inside makes the folder non-empty, so a rename cannot replace it, and it also shows
    // whether the failed write touched anything.
    writeRaw(dir / "taken/inner", "keep");
    EXPECT_FALSE(files.writeFile("taken", "data", &error));
    EXPECT_NE(error.find("taken"), std::string::npos) << error;
    EXPECT_EQ(readRaw(dir / "taken/inner"), "keep");
    int entries = 0;
    // Only "taken" may be counted, so the first failed write must not have left a "no" folder
    // behind either.
    for (auto& e : fs::directory_iterator(dir.path())) { ++entries; (void)e; }
    EXPECT_EQ(entries, 1) << "the temporary file must be removed after a failed write";
}

TEST(FileSystemWrites, RemoveAndCreateDirectoriesWorkUnderTheWritablePath) {
    ScratchDir dir;
    eng::FileSystem files;
    ASSERT_TRUE(files.setWritablePath(dir.path().string()));
    // Has to come before the write below, which needs the folder to exist. All the relative names
    // here resolve against the writable path, as the check through dir confirms.
    ASSERT_TRUE(files.createDirectories("dlc/sub"));
    ASSERT_TRUE(files.writeFile("dlc/sub/f.bin", "1"));
    EXPECT_TRUE(files.removeFile("dlc/sub/f.bin"));
    EXPECT_FALSE(fs::exists(dir / "dlc/sub/f.bin"));
    std::string error;
    // Removing a file that is already gone counts as a failure with a message, not as a silent
    // success.
    EXPECT_FALSE(files.removeFile("dlc/sub/f.bin", &error));
    EXPECT_NE(error.find("f.bin"), std::string::npos) << error;
}

}  // namespace
