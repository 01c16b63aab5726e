// The Java bridge contract (signatures, argument checks, results) through the no-Java bridge.
#include "engine/platform/JavaBridge.h"

#include <gtest/gtest.h>

#include "engine/platform/NoJavaBridge.h"

namespace {

using eng::JavaArg;
using eng::JavaResult;
using eng::JavaSignature;
using eng::JavaType;
using eng::NoJavaBridge;

// Drives the bridge through NoJavaBridge, which runs no Java: it records calls and answers from
// values or handlers set by the test. A call names a class path, a method and a signature string,
// and its arguments have to match that signature. An empty optional means the call did not happen,
// while a void call that went through holds std::monostate. takeCalls() hands over the record and
// empties it, so each test reads it after the calls it wants to count.
const char* kAds = "org/glimmerhold/Ads";

TEST(JavaSignatureParse, AcceptsTheTypesTheBridgeCanPassAndRejectsTheRest) {
    const struct {
        const char* text;
        bool ok;
        std::vector<JavaType> params;
        JavaType result;
    } cases[] = {
        {"()V", true, {}, JavaType::Void},
        {"(IIII)V", true, {JavaType::Int, JavaType::Int, JavaType::Int, JavaType::Int}, JavaType::Void},
        {"(Ljava/lang/String;)V", true, {JavaType::String}, JavaType::Void},
        {"(I[BLjava/lang/String;)V", true, {JavaType::Int, JavaType::ByteArray, JavaType::String}, JavaType::Void},
        {"()Ljava/lang/String;", true, {}, JavaType::String},
        {"(ZD)I", true, {JavaType::Boolean, JavaType::Double}, JavaType::Int},
        {"()Z", true, {}, JavaType::Boolean},
        {"", false, {}, JavaType::Void},
        {"V", false, {}, JavaType::Void},
        {"(I", false, {}, JavaType::Void},
        {"()", false, {}, JavaType::Void},
        {"()VV", false, {}, JavaType::Void},
        {"(V)V", false, {}, JavaType::Void},
        {"(J)V", false, {}, JavaType::Void},                    // long: not passable
        {"(Landroid/content/Context;)V", false, {}, JavaType::Void},
        {"(Ljava/lang/String)V", false, {}, JavaType::Void},    // missing ';'
        {"([I)V", false, {}, JavaType::Void},
        {"()D", false, {}, JavaType::Void},                     // double results are not offered
        {"()[B", false, {}, JavaType::Void},
    };
    for (const auto& c : cases) {
        // For a rejected text the params and result columns are only fillers; the loop moves on
        // before comparing them.
        auto sig = JavaSignature::parse(c.text);
        // A wrong verdict ends the test here, so the comparisons below only ever read a signature
        // that was expected to parse.
        ASSERT_EQ(sig.has_value(), c.ok) << c.text;
        if (!sig) continue;
        EXPECT_EQ(sig->parameters, c.params) << c.text;
        EXPECT_EQ(sig->result, c.result) << c.text;
    }
}

TEST(NoJavaBridgeCalls, RecordsEveryCallInOrderAndTakeEmptiesTheRecord) {
    NoJavaBridge bridge;
    // Comparing with monostate rather than just testing for a value pins down that a void call
    // succeeds with an empty result, which differs from std::nullopt.
    EXPECT_EQ(bridge.call(kAds, "showVideoAD", "()V"), JavaResult(std::monostate{}));
    EXPECT_TRUE(bridge.call(kAds, "showNativeAD", "(IIII)V", {10, 20, 300, 100}));
    EXPECT_TRUE(bridge.call("org/glimmerhold/Des", "des", "(I[BLjava/lang/String;)V",
                            {1, std::vector<std::uint8_t>{1, 2, 0}, std::string("key")}));
    auto calls = bridge.takeCalls();
    // Has to be an ASSERT: the lines below index up to calls[2] and would read past the end of a
    // shorter record.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], (NoJavaBridge::Call{kAds, "showVideoAD", "()V", {}}));
    EXPECT_EQ(calls[1].args, (std::vector<JavaArg>{10, 20, 300, 100}));
    EXPECT_EQ(calls[2].classPath, "org/glimmerhold/Des");
    // std::get throws if the argument was stored as another type, so this also checks that the
    // bytes stayed a byte array, trailing zero included.
    EXPECT_EQ(std::get<std::vector<std::uint8_t>>(calls[2].args[1]), (std::vector<std::uint8_t>{1, 2, 0}));
    EXPECT_TRUE(bridge.takeCalls().empty());
}

TEST(NoJavaBridgeCalls, ArgumentsThatDoNotMatchTheSignatureCallNothing) {
    NoJavaBridge bridge;
    const struct {
        const char* sig;
        std::vector<JavaArg> args;
    } cases[] = {
        {"(I)V", {}},                                  // too few
        {"()V", {1}},                                  // too many
        {"(I)V", {1.5}},                               // a double for an int
        {"(D)V", {1}},                                 // an int for a double
        {"(Z)V", {1}},                                 // an int for a bool
        {"(Ljava/lang/String;)V", {std::vector<std::uint8_t>{}}},
    };
    // No conversion between argument types takes place: 1 is refused for D just as 1.5 is refused
    // for I. The signatures themselves all parse, so the refusal comes from the arguments.
    for (const auto& c : cases) EXPECT_EQ(bridge.call(kAds, "m", c.sig, c.args), std::nullopt) << c.sig;
    EXPECT_TRUE(bridge.takeCalls().empty());
}

TEST(NoJavaBridgeCalls, AnswersComeFromTheTableOrAreTheDeclaredDefault) {
    NoJavaBridge bridge;
    const char* services = "org/glimmerhold/PlatformServices";
    // asString() also gives "" for a failed call (see the look-up test), so this line alone does
    // not prove success; the next two compare the whole result and do.
    EXPECT_EQ(NoJavaBridge::asString(bridge.call(services, "getCurrentTime", "()Ljava/lang/String;")), "");
    EXPECT_EQ(bridge.call(services, "getNetStatus", "()I"), JavaResult(std::int32_t{0}));
    EXPECT_EQ(bridge.call(services, "isOn", "()Z"), JavaResult(false));

    bridge.setResult(services, "getCurrentTime", std::string("2019-06-01 10:00:00"));
    bridge.setResult(services, "getNetStatus", std::int32_t{2});
    // The string is accepted here and only disregarded when the call declares Z, where the answer
    // falls back to false.
    bridge.setResult(services, "isOn", std::string("wrong type"));
    EXPECT_EQ(NoJavaBridge::asString(bridge.call(services, "getCurrentTime", "()Ljava/lang/String;")),
              "2019-06-01 10:00:00");
    EXPECT_EQ(NoJavaBridge::asInt(bridge.call(services, "getNetStatus", "()I")), 2);
    EXPECT_EQ(bridge.call(services, "isOn", "()Z"), JavaResult(false)) << "a mistyped answer gives the default";

    bridge.clearAnswer(services, "getNetStatus");
    EXPECT_EQ(NoJavaBridge::asInt(bridge.call(services, "getNetStatus", "()I")), 0);
    // Three calls before the answers were set, three after and one after the clearing make 7; the
    // mistyped answer did not keep its call out of the record.
    EXPECT_EQ(bridge.takeCalls().size(), 7u);
}

TEST(NoJavaBridgeCalls, MissingClassesAndMethodsFailTheLookUpAndAreNotCalled) {
    NoJavaBridge bridge;
    bridge.setMissing(kAds, "showVideoAD");
    // An empty method name marks the whole class as missing, which is why shareBySms fails below
    // without having been named.
    bridge.setMissing("org/glimmerhold/Share", "");
    EXPECT_EQ(bridge.findStaticMethod(kAds, "showVideoAD", "()V"), std::nullopt);
    EXPECT_TRUE(bridge.findStaticMethod(kAds, "showScreenAD", "()V"));
    // The one string argument fits the signature, so the missing class is what makes this call
    // fail.
    EXPECT_EQ(bridge.call("org/glimmerhold/Share", "shareBySms", "(Ljava/lang/String;)V", {std::string("t")}),
              std::nullopt);
    EXPECT_EQ(bridge.findStaticMethod(kAds, "bad", "(J)V"), std::nullopt);
    EXPECT_EQ(bridge.findStaticMethod("", "m", "()V"), std::nullopt);
    // The converters accept a failed call and turn it into an empty string, 0 or false, so callers
    // can pass a result on without testing it first.
    EXPECT_EQ(NoJavaBridge::asString(std::nullopt), "");
    EXPECT_EQ(NoJavaBridge::asInt(std::nullopt), 0);
    EXPECT_FALSE(NoJavaBridge::asBool(std::nullopt));
    // Neither look-ups nor calls that fail the look-up leave a trace in the record.
    EXPECT_TRUE(bridge.takeCalls().empty());

    bridge.setMissing(kAds, "showVideoAD", false);
    EXPECT_TRUE(bridge.findStaticMethod(kAds, "showVideoAD", "()V"));
}

// The DES tool answers through a native callback made during the call; the handler plays that part and
// must be able to use the bridge itself without deadlocking.
TEST(NoJavaBridgeCalls, AHandlerSeesTheArgumentsAndMayCallBackIntoTheBridge) {
    NoJavaBridge bridge;
    std::vector<std::uint8_t> received;
    // The handler captures the bridge and the buffer by reference, so both have to stay alive as
    // long as it can be called.
    bridge.setHandler("org/glimmerhold/Des", "des", [&](const std::vector<JavaArg>& args) {
        received = std::get<std::vector<std::uint8_t>>(args[1]);
        bridge.call(kAds, "nested", "()V");
        return JavaResult(std::monostate{});
    });
    EXPECT_TRUE(bridge.call("org/glimmerhold/Des", "des", "(I[BLjava/lang/String;)V",
                            {0, std::vector<std::uint8_t>(16, 7), std::string("k")}));
    EXPECT_EQ(received.size(), 16u);
    auto calls = bridge.takeCalls();
    ASSERT_EQ(calls.size(), 2u);
    // The outer call comes first, so it is recorded before its handler runs; recording it on
    // return would put "nested" ahead of it.
    EXPECT_EQ(calls[0].method, "des");
    EXPECT_EQ(calls[1].method, "nested");
}

TEST(JavaBridgeActive, DefaultsToANoJavaBridgeAndTheHostCanReplaceIt) {
    // The active bridge is shared by the whole process, so this holds only if no earlier test has
    // left a replacement of another type in place.
    EXPECT_NE(dynamic_cast<NoJavaBridge*>(eng::JavaBridge::active().get()), nullptr);
    auto mine = std::make_shared<NoJavaBridge>();
    eng::JavaBridge::setActive(mine);
    eng::JavaBridge::active()->call(kAds, "gotoComment", "()V");
    EXPECT_EQ(mine->takeCalls().size(), 1u);
    // Null takes the replacement out again, so later tests do not record into this test's bridge.
    eng::JavaBridge::setActive(nullptr);
    EXPECT_NE(eng::JavaBridge::active(), mine);
}

}  // namespace
