// The Java test host's probe (builds with tests only): native methods that call the parts of the library's
// interface no game flow reaches, so that the Java side can check what arrives there and what comes back:
// the native advertisement rectangle, rewarded-video completions, DES, SHA and the codecs that use it,
// application information and sharing.
#include <jni.h>

#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "engine/platform/JniJavaBridge.h"
#include "game/bridge/JavaClasses.h"
#include "game/bridge/KTAppInfo.h"
#include "game/bridge/PlatformServices.h"
#include "game/bridge/XBridge.h"
#include "game/data/SUtils.h"
#include "hosts/jvm/NativeBinding.h"

namespace {

// What the completions did: "<tag>:main" or "<tag>:other" per run, in order.
struct Completions {
    // Guards both fields below, because a completion may run on a different thread from the one
    // that requests or reads.
    std::mutex mutex;
    std::string record;
    // The thread of the latest request; a completion is compared with this, not with the thread of
    // its own request.
    std::thread::id main;
};

// Created on first use and never deleted, so a completion that arrives late still finds its
// record.
Completions& completions() {
    static auto* c = new Completions();
    return *c;
}

// A null array gives the same empty string as an array of length zero. The bytes are copied, zeros
// included, so nothing has to be released to the VM afterwards.
std::string bytesOf(JNIEnv* env, jbyteArray array) {
    std::string out;
    if (!array) return out;
    out.resize(static_cast<std::size_t>(env->GetArrayLength(array)));
    if (!out.empty()) env->GetByteArrayRegion(array, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(out.data()));
    return out;
}

// Returns null when the VM cannot allocate the array; its pending exception then surfaces in Java.
jbyteArray toBytes(JNIEnv* env, const std::string& bytes) {
    jbyteArray out = env->NewByteArray(static_cast<jsize>(bytes.size()));
    if (out && !bytes.empty())
        env->SetByteArrayRegion(out, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
    return out;
}

std::string text(JNIEnv* env, jstring s) { return eng::JniJavaBridge::toUtf8(env, s); }
jstring java(JNIEnv* env, const std::string& s) { return eng::JniJavaBridge::toJava(env, s); }

void JNICALL showNativeAD(JNIEnv*, jclass, jfloat x, jfloat y, jfloat w, jfloat h) { XBridge::showNativeAD(x, y, w, h); }

// Notes the calling thread, then hands over a completion that logs where it ran: tag 7 completed
// on the requesting thread appends "7:main;", on another "7:other;".
void request(jint tag, bool video) {
    {
        // The inner block releases the lock before XBridge is called. The completion takes the
        // same non-recursive mutex, so one run from inside that call would otherwise block
        // forever.
        std::lock_guard<std::mutex> lock(completions().mutex);
        completions().main = std::this_thread::get_id();  // requests come from the main thread
    }
    // The tag is captured by value because the completion may run after this function has
    // returned.
    auto done = [tag] {
        std::lock_guard<std::mutex> lock(completions().mutex);
        completions().record += std::to_string(tag) + (std::this_thread::get_id() == completions().main ? ":main;" : ":other;");
    };
    if (video)
        XBridge::showMoviewAD(done);
    else
        XBridge::showScreenAD(done);
}

void JNICALL requestVideo(JNIEnv*, jclass, jint tag) { request(tag, true); }
void JNICALL requestScreenAd(JNIEnv*, jclass, jint tag) { request(tag, false); }

// Reads and empties the record under one lock, so a completion shows up in exactly one answer and
// none is lost between two calls.
jstring JNICALL takeCompletions(JNIEnv* env, jclass) {
    std::lock_guard<std::mutex> lock(completions().mutex);
    return java(env, std::exchange(completions().record, {}));
}

jboolean JNICALL videoReady(JNIEnv*, jclass) { return XBridge::isVideoADReay() ? JNI_TRUE : JNI_FALSE; }

jbyteArray JNICALL des(JNIEnv* env, jclass, jboolean mode, jbyteArray data, jstring key) {
    // Data and result cross as byte arrays because cipher output can hold byte values that are not
    // valid text; only the key crosses as a string.
    return toBytes(env, bridge::des(mode == JNI_TRUE, bytesOf(env, data), text(env, key)));
}

jstring JNICALL sha1(JNIEnv* env, jclass, jstring s) { return java(env, bridge::sha1(text(env, s))); }
jstring JNICALL sha256(JNIEnv* env, jclass, jstring s) { return java(env, bridge::sha256(text(env, s))); }

jstring JNICALL encodeHeader(JNIEnv* env, jclass, jstring a, jstring b) {
    // The temporary strings live until the whole expression ends, which keeps both c_str()
    // pointers valid during the call.
    return java(env, SUtils::encodeHeader(text(env, a).c_str(), text(env, b).c_str()));
}

jbyteArray JNICALL ktDecode(JNIEnv* env, jclass, jbyteArray data) {
    return toBytes(env, SUtils::ktDecode(bytesOf(env, data)));
}

// "name|version|bundle|older(2.0)|older(1.0)"
jstring JNICALL appInfo(JNIEnv* env, jclass) {
    return java(env, KTAppInfo::appName() + "|" + KTAppInfo::appVer() + "|" + KTAppInfo::bundleId() + "|" +
                         (KTAppInfo::isOlderVer("2.0") ? "true" : "false") + "|" +
                         (KTAppInfo::isOlderVer("1.0") ? "true" : "false"));
}

jstring JNICALL deviceInfo(JNIEnv* env, jclass) {
    // Java has to split this by position: model, vendor, system version, time, then the network
    // status as a decimal number.
    return java(env, bridge::_model() + "|" + bridge::_vendor() + "|" + bridge::_systemVersion() + "|" +
                         bridge::getCurSysTime() + "|" + std::to_string(bridge::getCurNetStatus()));
}

// A delegate that counts what shareDone told it, from whichever thread.
struct CountingDelegate : TNFBShareDelegate {
    std::mutex mutex;
    // Nothing here sets these back to zero, so they add up over the life of the process and a test
    // has to compare against an earlier reading.
    int one = 0, other = 0;
    void onShareResultOne() override {
        std::lock_guard<std::mutex> lock(mutex);
        ++one;
    }
    void onShareResultOther() override {
        std::lock_guard<std::mutex> lock(mutex);
        ++other;
    }
};

// shareGame passes this object on as a raw pointer, so it is never destroyed and stays valid
// however late a result arrives.
CountingDelegate& delegate() {
    static auto* d = new CountingDelegate();
    return *d;
}

void JNICALL shareGame(JNIEnv* env, jclass, jint kind, jstring s) { bridge::shareGame(kind, text(env, s), &delegate()); }

// One call of the first kind and two of the second read as "1/2". Unlike takeCompletions, reading
// clears nothing.
jstring JNICALL shareResults(JNIEnv* env, jclass) {
    std::lock_guard<std::mutex> lock(delegate().mutex);
    return java(env, std::to_string(delegate().one) + "/" + std::to_string(delegate().other));
}

// Sends the same text through copy, SMS and mail, and returns nothing: what arrived is for the
// Java side to check.
void JNICALL copyAndMail(JNIEnv* env, jclass, jstring s) {
    bridge::copytext(text(env, s));
    bridge::sendSMS("unused", text(env, s));
    bridge::sendMail("subject", text(env, s));
    bridge::gotoComment();
}

}  // namespace

// NATIVE takes the Java method name from the C++ function name and casts the function to void*, so
// the compiler cannot check a signature string. When a parameter changes, the function, its string
// here and the Java declaration must change together; jint and jstring in shareGame, for example,
// are "ILjava/lang/String;".
void glim::jvm::bindTestProbe(JNIEnv* env) {
    bind(env, javaclass::kTestProbe,
         {NATIVE(showNativeAD, "(FFFF)V"), NATIVE(requestVideo, "(I)V"), NATIVE(requestScreenAd, "(I)V"),
          NATIVE(takeCompletions, "()Ljava/lang/String;"), NATIVE(videoReady, "()Z"),
          NATIVE(des, "(Z[BLjava/lang/String;)[B"), NATIVE(sha1, "(Ljava/lang/String;)Ljava/lang/String;"),
          NATIVE(sha256, "(Ljava/lang/String;)Ljava/lang/String;"),
          NATIVE(encodeHeader, "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"),
          NATIVE(ktDecode, "([B)[B"), NATIVE(appInfo, "()Ljava/lang/String;"),
          NATIVE(deviceInfo, "()Ljava/lang/String;"), NATIVE(shareGame, "(ILjava/lang/String;)V"),
          NATIVE(shareResults, "()Ljava/lang/String;"), NATIVE(copyAndMail, "(Ljava/lang/String;)V")});
}
