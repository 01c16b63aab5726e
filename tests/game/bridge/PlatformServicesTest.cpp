// The platform-service wrappers, KTAppInfo, the share and DES callbacks, and the codecs that need the
// Java host's SHA-256, all against the recording no-Java bridge.
#include "game/bridge/PlatformServices.h"

#include <gtest/gtest.h>

#include "engine/platform/NoJavaBridge.h"
#include "game/bridge/JavaCallbacks.h"
#include "game/bridge/JavaClasses.h"
#include "game/bridge/KTAppInfo.h"
#include "game/data/CodecKeys.h"
#include "game/data/JSONNode.h"
#include "game/data/SUtils.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each test gets a new recording bridge, so handlers, results and recorded calls do not carry over
// from one to the next.
struct PlatformServicesTest : ::testing::Test {
    std::shared_ptr<eng::NoJavaBridge> java = std::make_shared<eng::NoJavaBridge>();
    void SetUp() override {
        eng::JavaBridge::setActive(java);
        // The wrappers and KTAppInfo keep values between calls. Without these resets, a model name
        // found in one test would be answered in the next without asking its bridge.
        bridge::resetPlatformServicesForTests();
        KTAppInfo::resetForTests();
    }
    void TearDown() override { eng::JavaBridge::setActive(nullptr); }
    // A stand-in SHA tool: the digest is a readable function of its input.
    void answerSha() {
        // The answer spells out its input, so sha256("x") gives "sha256(x)" and a test can read
        // exactly which text was hashed.
        java->setHandler(javaclass::kShaTool, "sha256", [](const std::vector<eng::JavaArg>& a) {
            return eng::JavaResult("sha256(" + std::get<std::string>(a.at(0)) + ")");
        });
    }
};

TEST_F(PlatformServicesTest, EachWrapperCallsItsJavaMethod) {
    bridge::copytext("clip");
    // The first argument does not reach the host: the expected shareBySms call carries the body
    // alone.
    bridge::sendSMS("unused", "sms body");
    bridge::sendMail("subject", "body");
    bridge::gotoComment();
    const struct {
        const char* cls;
        const char* method;
        const char* signature;
        std::vector<eng::JavaArg> args;
    } expected[] = {
        {javaclass::kShare, "setTextToClipboard", "(Ljava/lang/String;)V", {std::string("clip")}},
        {javaclass::kShare, "shareBySms", "(Ljava/lang/String;)V", {std::string("sms body")}},
        {javaclass::kShare, "shareByEmail", "(Ljava/lang/String;Ljava/lang/String;)V",
         {std::string("subject"), std::string("body")}},
        {javaclass::kPlatformServices, "gotoComment", "()V", {}},
    };
    auto calls = java->takeCalls();
    // The count is asserted before the loop so that the index stays inside both lists. The calls
    // are then compared in the order they were made.
    ASSERT_EQ(calls.size(), std::size(expected));
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i], (eng::NoJavaBridge::Call{expected[i].cls, expected[i].method, expected[i].signature,
                                                     expected[i].args}))
            << i;
}

TEST_F(PlatformServicesTest, GettersAnswerDefaultsWhenTheHostLacksTheMethod) {
    java->setResult(javaclass::kPlatformServices, "getCurrentTime", std::string("2019-01-01 10:00"));
    java->setResult(javaclass::kPlatformServices, "getNetStatus", std::int32_t{2});
    EXPECT_EQ(bridge::getCurSysTime(), "2019-01-01 10:00");
    EXPECT_EQ(bridge::getCurNetStatus(), 2);
    // Being missing outranks the results set above, so the same two getters now fall back to the
    // empty text and 0.
    java->setMissing(javaclass::kPlatformServices, "");
    EXPECT_EQ(bridge::getCurSysTime(), "");
    EXPECT_EQ(bridge::getCurNetStatus(), 0);
    // The text starts non-empty to show that a failed query clears it, so a caller that ignores
    // the return value does not go on with an old one.
    std::string out = "stale";
    EXPECT_FALSE(bridge::getAppInfoValue("getModel", out));
    EXPECT_EQ(out, "");
}

// The handler captures the answer by reference, so assigning to it changes what the host says
// next. It is asked twice: once for the empty answer and once for "Pixel". The third call is
// served from the cache and misses "Other".
TEST_F(PlatformServicesTest, InformationIsCachedOnceFoundAndAskedAgainWhileEmpty) {
    int asked = 0;
    std::string answer;
    java->setHandler(javaclass::kPlatformServices, "getModel", [&](const std::vector<eng::JavaArg>&) {
        ++asked;
        return eng::JavaResult(answer);
    });
    EXPECT_EQ(bridge::_model(), "");  // empty: not kept
    answer = "Pixel";
    EXPECT_EQ(bridge::_model(), "Pixel");
    answer = "Other";
    EXPECT_EQ(bridge::_model(), "Pixel");
    EXPECT_EQ(asked, 2);

    // The fallback "unknow" is not empty, so it is cached like a real answer, and the host's later
    // "late" is never seen.
    java->setMissing(javaclass::kPlatformServices, "getProduct");
    EXPECT_EQ(bridge::_vendor(), "unknow");
    java->setMissing(javaclass::kPlatformServices, "getProduct", false);
    java->setResult(javaclass::kPlatformServices, "getProduct", std::string("late"));
    EXPECT_EQ(bridge::_vendor(), "unknow");  // kept as found the first time

    // No host answer is set for any of these.
    EXPECT_EQ(bridge::_systemName(), "android");
    EXPECT_EQ(bridge::_appLanguage(), "zh-cn");
    EXPECT_EQ(bridge::_netType(), "wifi");
    EXPECT_EQ(bridge::_LocalizedString("any"), "aaaa");
    EXPECT_EQ(bridge::_enabledRemoteNotificationTypes(), 255);
    EXPECT_TRUE(bridge::_canOpenUrl("x"));
}

TEST_F(PlatformServicesTest, AppInfoComparesVersionsByteWise) {
    java->setResult(javaclass::kPlatformServices, "getAppVersionName", std::string("1.5"));
    java->setResult(javaclass::kPlatformServices, "getAppName", std::string("Glimmerhold"));
    EXPECT_EQ(KTAppInfo::appVer(), "1.5");
    EXPECT_EQ(KTAppInfo::appName(), "Glimmerhold");
    EXPECT_EQ(KTAppInfo::bundleId(), "");  // answered empty by the recording bridge
    // The question is whether the installed version, 1.5, sorts before the given one. An equal
    // version does not count as older.
    EXPECT_TRUE(KTAppInfo::isOlderVer("2.0"));
    EXPECT_FALSE(KTAppInfo::isOlderVer("1.5"));
    EXPECT_FALSE(KTAppInfo::isOlderVer("1.10"));  // byte-wise, "1.10" sorts before "1.5"
    EXPECT_EQ(KTAppInfo::pkmd5(), "");
    EXPECT_EQ(KTAppInfo::appInfo()->str(), "{}");
}

TEST_F(PlatformServicesTest, DesSendsAZeroFilledBufferAndReturnsWhatTheToolHandsBack) {
    java->setHandler(javaclass::kDesTool, "des", [](const std::vector<eng::JavaArg>& a) {
        const auto& data = std::get<Bytes>(a.at(1));
        std::string back(data.rbegin(), data.rend());
        bridge::desret(back);  // the tool answers during the call
        return eng::JavaResult(std::monostate{});
    });
    const std::string result = bridge::des(true, "0123456789abc", "key");
    auto calls = java->takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].signature, "(I[BLjava/lang/String;)V");
    EXPECT_EQ(std::get<std::int32_t>(calls[0].args[0]), 1);
    const Bytes sent = std::get<Bytes>(calls[0].args[1]);
    // DES works on blocks of 8 bytes, so the 13 characters are filled with three zeros to 16.
    // Reversed, those zeros come first, and the expected text needs its explicit length of 16
    // because it starts with NUL bytes.
    ASSERT_EQ(sent.size(), 16u);
    EXPECT_EQ(Bytes(sent.end() - 3, sent.end()), (Bytes{0, 0, 0}));
    EXPECT_EQ(std::get<std::string>(calls[0].args[2]), "key");
    EXPECT_EQ(result, std::string("\0\0\0cba9876543210", 16));

    // With the handler gone nothing calls desret, so des must have cleared the text of the earlier
    // call. The first argument is also checked here: true is sent as 1 and false as 0.
    java->clearAnswer(javaclass::kDesTool, "des");
    EXPECT_EQ(bridge::des(false, "12345678", "key"), "");  // the earlier result does not linger
    EXPECT_EQ(std::get<std::int32_t>(java->takeCalls().at(0).args[0]), 0);
}

TEST_F(PlatformServicesTest, ShareResultsReachTheDelegateOnlyForKindTwo) {
    struct Delegate : TNFBShareDelegate {
        int one = 0, other = 0;
        void onShareResultOne() override { ++one; }
        void onShareResultOther() override { ++other; }
    } d;
    // A report without a delegate is dropped, not kept for later: the counts at the end include
    // only the reports made after shareGame.
    bridge::shareDone(2, 1);  // no delegate yet
    // The delegate stays registered after shareGame returns, and the reports below reach it, so it
    // must outlive them.
    bridge::shareGame(2, "come and play", &d);
    EXPECT_EQ(java->takeCalls().at(0).args, (std::vector<eng::JavaArg>{std::int32_t{2}, std::string("come and play")}));
    // Of the four reports, result 1 counts as one, and 0 and -3 both count as other. The last has
    // kind 1 and reaches neither method, which leaves 1 and 2.
    bridge::shareDone(2, 1);
    bridge::shareDone(2, 0);
    bridge::shareDone(2, -3);
    bridge::shareDone(1, 1);
    EXPECT_EQ(d.one, 1);
    EXPECT_EQ(d.other, 2);
}

TEST_F(PlatformServicesTest, SignaturesAndTheKeyStreamUseTheHostsSha256) {
    answerSha();
    // The key is read from the settings, not written out, so the expectations hold for whichever
    // signing key is configured.
    const std::string key = codeckeys::signingKey();
    EXPECT_EQ(SUtils::encodeHeader("uid", "1700000000"), "sha256(uid:1700000000:" + key + ")");
    EXPECT_EQ(SUtils::encodFullADSignature("a", ""), "sha256(a::" + key + ")");
    // The key stream is the digest of a colon followed by the signing key, used as text. With a
    // key of 32 characters it is 41 bytes long here, so the 115 bytes of plain text run past its
    // end.
    const std::string stream = "sha256(:" + key + ")";
    const std::string plain = "a text longer than the key stream, " + std::string(80, 'z');
    const std::string coded = SUtils::ktDecode(plain);
    ASSERT_EQ(coded.size(), plain.size());
    EXPECT_EQ(coded[0], static_cast<char>(plain[0] ^ stream[0]));
    // The first byte after the stream's end is combined with stream[0] again, which shows that the
    // stream repeats.
    EXPECT_EQ(coded[stream.size()], static_cast<char>(plain[stream.size()] ^ stream[0]));
    // XOR with the same stream undoes itself, so one function both codes and decodes.
    EXPECT_EQ(SUtils::ktDecode(coded), plain);
    EXPECT_EQ(SUtils::ktDecode(""), "");
}

TEST_F(PlatformServicesTest, WithoutShaTheSignaturesAreEmptyAndTheKeyStreamIsEmpty) {
    java->setMissing(javaclass::kShaTool, "");
    EXPECT_EQ(bridge::sha256("x"), "");
    EXPECT_EQ(bridge::sha1("x"), "");
    EXPECT_EQ(SUtils::encodeHeader("a", "b"), "");
    // With no digest there is no stream to repeat, and the text comes back as it went in. This
    // length of zero needs its own path, since an index taken modulo the stream's size would
    // divide by zero.
    EXPECT_EQ(SUtils::ktDecode("unchanged"), "unchanged");
}

}  // namespace
