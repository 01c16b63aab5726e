// The documents folder (KTPathUtils), the server clock and time texts (KTDate), and the event log (LLogLog).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/WallClock.h"
#include "engine/services/FileSystem.h"
#include "game/data/KTDate.h"
#include "game/data/KTPathUtils.h"
#include "game/data/LLogLog.h"
#include "support/ScratchDir.h"

namespace {

using namespace std::string_literals;

// The documents folder is fixed on first use, so every test of this binary shares one writable path.
const testsupport::ScratchDir& writable() {
    // The lambda runs once, on the first call, and the object is never deleted, so its destructor
    // does not run and the path set here stays in force for the later tests.
    static testsupport::ScratchDir* dir = [] {
        auto* d = new testsupport::ScratchDir("glim-files");
        eng::FileSystem::instance().setWritablePath(d->path().string());
        return d;
    }();
    return *dir;
}

TEST(KTPathUtils, FilesLiveInTheDocumentsFolder) {
    // Calling writable() before any KTPathUtils function matters: the first use fixes the folder,
    // and a later path change would not move it.
    const std::string expected = writable().path().string() + "/dlc/";
    const std::string folder = KTPathUtils::libDocment();
    EXPECT_EQ(folder, expected);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(KTPathUtils::savePath("a.bin"), folder + "a.bin");

    // A missing file reads as an empty string and has an empty md5, so exist() is what tells it
    // from an empty file.
    EXPECT_FALSE(KTPathUtils::exist("a.bin"));
    EXPECT_EQ(KTPathUtils::read("a.bin"), "");
    EXPECT_EQ(KTPathUtils::md5("a.bin"), "");
    // The s suffix keeps the whole 11-byte text; a plain literal converted to std::string would
    // stop at the NUL.
    const std::string bytes = "line\r\n\0tail"s;
    ASSERT_TRUE(KTPathUtils::write(bytes, "a.bin"));
    EXPECT_TRUE(KTPathUtils::exist("a.bin"));
    EXPECT_EQ(KTPathUtils::read("a.bin"), bytes);  // raw: no newline translation, NUL kept
    ASSERT_TRUE(KTPathUtils::write("abc", "a.bin"));
    // This is the standard MD5 of "abc", so it also shows that the second write replaced the
    // earlier bytes instead of appending to them.
    EXPECT_EQ(KTPathUtils::md5("a.bin"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(KTPathUtils::exist(folder + "a.bin"));  // an absolute path as it stands
    EXPECT_TRUE(KTPathUtils::remove("a.bin"));
    EXPECT_FALSE(KTPathUtils::remove("a.bin"));
}

TEST(KTPathUtils, AFailedWriteIsReportedAndKeepsTheOldFile) {
    writable();
    ASSERT_TRUE(KTPathUtils::write("old", "keep.txt"));
    // write() does not create missing parent folders.
    EXPECT_FALSE(KTPathUtils::write("new", "no-such-folder/keep.txt"));
    // A directory in the way of the file: the write cannot replace it.
    std::filesystem::create_directories(KTPathUtils::savePath("dir.txt"));
    EXPECT_FALSE(KTPathUtils::write("new", "dir.txt"));
    EXPECT_EQ(KTPathUtils::read("keep.txt"), "old");
}

TEST(KTPathUtils, SourcePathPrefersTheDocumentsFolder) {
    writable();
    testsupport::ScratchDir res("glim-files-res");
    testsupport::writeFile(res / "shipped.txt", "shipped");
    auto& files = eng::FileSystem::instance();
    // The search paths belong to the shared FileSystem instance, so they are put back at the end
    // for the tests that follow.
    const auto oldPaths = files.searchPaths();
    files.setSearchPaths({res.path().string()});
    EXPECT_EQ(KTPathUtils::sourcePath("shipped.txt"), res / "shipped.txt");
    // The same name now exists in both places, and the copy in the documents folder wins over the
    // search path.
    ASSERT_TRUE(KTPathUtils::write("downloaded", "shipped.txt"));
    EXPECT_EQ(KTPathUtils::sourcePath("shipped.txt"), KTPathUtils::savePath("shipped.txt"));
    EXPECT_EQ(KTPathUtils::sourcePath("nowhere.txt"), "");
    files.setSearchPaths(oldPaths);
}

// Pins the time zone and the device clock, so the expected texts do not depend on the machine, and
// resets the server time that an earlier test may have set.
struct KTDateTest : ::testing::Test {
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        eng::WallClock::setFixed(1000);
        KTDate::update(0);
    }
    void TearDown() override { eng::WallClock::useSystemClock(); }
};

TEST_F(KTDateTest, ServerTimeFollowsTheDeviceClockAfterLogin) {
    EXPECT_EQ(KTDate::getServerTime(), 0);
    // With a server time of zero, this variant falls back to the device clock, fixed at 1000.
    EXPECT_EQ(KTDate::getServerTimeNoZero(), 1000);
    EXPECT_EQ(KTDate::getServerTimeString(), "0.000000");
    KTDate::update(1700000000);
    EXPECT_EQ(KTDate::getLoginTime(), 1700000000);
    eng::WallClock::advance(90);
    // The login time plus the 90 seconds the device clock has moved since update().
    EXPECT_EQ(KTDate::getServerTime(), 1700000090);
    EXPECT_EQ(KTDate::getServerTimeNoZero(), 1700000090);
    EXPECT_EQ(KTDate::getServerTimeString(), "1700000090.000000");
    EXPECT_EQ(KTDate::currentHour(), 22);  // 2023-11-14 22:14:50 UTC
}

TEST_F(KTDateTest, TimeTexts) {
    EXPECT_EQ(KTDate::oneDayInSec(), 86400);
    EXPECT_EQ(KTDate::timeFromStamp(0), "00:00:00");
    // 3725 = 1 * 3600 + 2 * 60 + 5. Hours are not wrapped into days, so 360000 seconds below gives
    // 100 hours.
    EXPECT_EQ(KTDate::timeFromStamp(3725), "01:02:05");
    EXPECT_EQ(KTDate::timeFromStamp(360000), "100:00:00");
    EXPECT_EQ(KTDate::dateToLongString(1700000090), "2023/11/14 22:14");
    EXPECT_EQ(KTDate::stampFormat(1700000090, "%H:%M:%S"), "22:14:50");
    EXPECT_EQ(KTDate::stampFormat(1700000090123LL, "%H:%M:%S"), "22:14:50");  // milliseconds
    EXPECT_EQ(KTDate::stampFormat(0, std::string(50, 'x')), "");               // does not fit 49 characters
    EXPECT_EQ(KTDate::stampFormat(0, std::string(49, 'x')), std::string(49, 'x'));
}

struct LLogLogTest : ::testing::Test {
    void SetUp() override {
        writable();
        // Counts outlive a log object through this file, so it is removed to give each test an
        // empty start.
        std::filesystem::remove(LLogLog::filePath());
    }
};

TEST_F(LLogLogTest, CountsValuesPerKeyAndKeepsThemInItsFile) {
    {
        // The inner scope destroys this log before the next one is built, which leaves the file as
        // the source of the counts checked below.
        LLogLog log;
        EXPECT_EQ(log.log()->str(), "{}");
        log.log("K", 3);
        log.log("K", 3);
        log.log("K", 5);
        log.log("K", 0);    // ignored
        log.log("", 3);     // ignored
        log.log("L", -2);
        EXPECT_EQ(log.log()->str(), "{\"K\":{\"3\":2,\"5\":1},\"L\":{\"-2\":1}}");
    }
    LLogLog again;  // starts from the file
    EXPECT_EQ(again.log()->str(), "{\"K\":{\"3\":2,\"5\":1},\"L\":{\"-2\":1}}");
    again.log("M", 1);
    again.clear();
    EXPECT_EQ(again.log()->str(), "{}");
    // A fresh log is empty too, so clear() also reached the file and not just the object in
    // memory.
    EXPECT_EQ(LLogLog().log()->str(), "{}");
}

TEST_F(LLogLogTest, AFileWithoutAJsonRootStartsEmpty) {
    ASSERT_TRUE(eng::FileSystem::instance().writeFile(LLogLog::filePath(), "not json {"));
    LLogLog log;
    EXPECT_EQ(log.log()->str(), "{}");
    log.setLogJson(nullptr);
    log.writeToFile();  // nothing set: the file is left alone
    EXPECT_EQ(eng::FileSystem::instance().readText(LLogLog::filePath()).text, "not json {");
}

}  // namespace
