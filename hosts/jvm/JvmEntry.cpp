// libglimmerhold.so: the game library as a Java host loads it.
//
// The load hook hands the VM to the engine (a JNI Java bridge) and makes the application object
// (hosts/common/LibraryLoad.h), then binds the native methods of the host's classes (JavaClasses.h) to
// the game's callbacks. A class the host does not have, or a native method it does not declare, is
// skipped: the game then simply never hears that callback.
//
// For hosts without a window (the Java test host) the GameHost class runs the game headless through the
// driver of hosts/headless: start(args) with the driver's options, command(line) answering one line of
// JSON, stop(). The thread that calls start is the game's main thread from then on; the host's callbacks
// may come from any other. Builds with tests also bind the Probe class (TestProbe.cpp), which reaches the
// library's general interface (codecs, platform services, XBridge) directly.
#include <jni.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/JniJavaBridge.h"
#include "game/app/GameApplication.h"
#include "game/bridge/JavaCallbacks.h"
#include "game/bridge/JavaClasses.h"
#include "game/bridge/XBridge.h"
#include "hosts/common/HostRuntime.h"
#include "hosts/common/LibraryLoad.h"
#include "hosts/common/Options.h"
#include "hosts/headless/Driver.h"
#include "hosts/headless/HeadlessHost.h"
#include "hosts/jvm/NativeBinding.h"

namespace {

std::shared_ptr<eng::JniJavaBridge>& jni() {
    static auto* b = new std::shared_ptr<eng::JniJavaBridge>();
    return *b;
}

struct Headless {
    std::unique_ptr<glim::host::HeadlessSession> session;
};

Headless& headless() {
    static auto* h = new Headless();
    return *h;
}

// ---- the host's callbacks ----
void JNICALL setVideoIsReady(JNIEnv*, jclass, jboolean ready) { XBridge::setVideoIsReady(ready == JNI_TRUE); }
void JNICALL onVideoADFinished(JNIEnv*, jclass) { XBridge::onVideoADFinished(); }
void JNICALL onScreenADFinished(JNIEnv*, jclass) { XBridge::onScreenADFinished(); }
void JNICALL shareDone(JNIEnv*, jclass, jint kind, jint result) { bridge::shareDone(kind, result); }
void JNICALL sendPushMessage(JNIEnv*, jclass, jstring) { bridge::sendPushMessage(); }
void JNICALL loginDone(JNIEnv*, jclass, jstring) { bridge::loginDone(); }
void JNICALL sendRegIdToServer(JNIEnv*, jclass, jstring) { bridge::sendRegIdToServer(); }

void JNICALL desret(JNIEnv* env, jclass, jbyteArray bytes) {
    std::string out;
    if (bytes) {
        out.resize(static_cast<std::size_t>(env->GetArrayLength(bytes)));
        if (!out.empty()) env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(out.data()));
    }
    bridge::desret(out);
}

// ---- the headless entry points ----
jstring JNICALL start(JNIEnv* env, jclass, jobjectArray args) {
    auto& h = headless();
    if (h.session) return eng::JniJavaBridge::toJava(env, "the game is already running; stop it first");
    std::vector<std::string> words{"glimmerhold", "--headless"};
    const jsize n = args ? env->GetArrayLength(args) : 0;
    for (jsize i = 0; i < n; ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(args, i));
        words.push_back(eng::JniJavaBridge::toUtf8(env, s));
        env->DeleteLocalRef(s);
    }
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    std::string error;
    auto options = glim::host::parseOptions(static_cast<int>(argv.size()), argv.data(), error);
    if (!options) return eng::JniJavaBridge::toJava(env, error);
    GameApplication* app = glim::host::loadedApplication();
    if (!app) return eng::JniJavaBridge::toJava(env, "the library's load hook did not run");

    auto session = std::make_unique<glim::host::HeadlessSession>(*options);
    session->runtime().useHostJavaBridge();
    session->runtime().useApplication(app);
    if (!session->start(error)) return eng::JniJavaBridge::toJava(env, error);
    h.session = std::move(session);
    return eng::JniJavaBridge::toJava(env, "");
}

jstring JNICALL command(JNIEnv* env, jclass, jstring line) {
    auto& h = headless();
    if (!h.session) return eng::JniJavaBridge::toJava(env, R"({"ok":false,"error":"the game is not running"})");
    auto answer = h.session->driver().execute(eng::JniJavaBridge::toUtf8(env, line));
    return eng::JniJavaBridge::toJava(env, answer.is_null() ? std::string() : answer.dump());
}

void JNICALL stop(JNIEnv*, jclass) {
    auto& h = headless();
    h.session.reset();
}

jintArray JNICALL surfaceAttributes(JNIEnv* env, jclass) {
    eng::SurfaceAttributes a;
    if (GameApplication* app = glim::host::loadedApplication()) a = app->surfaceAttributes();
    const jint values[6] = {a.red, a.green, a.blue, a.alpha, a.depth, a.stencil};
    jintArray out = env->NewIntArray(6);
    if (out) env->SetIntArrayRegion(out, 0, 6, values);
    return out;
}

}  // namespace

// Binds each method on its own, so that one the host does not declare leaves the others bound.
void glim::jvm::bind(JNIEnv* env, const char* classPath, const std::vector<JNINativeMethod>& methods) {
    jclass cls = env->FindClass(classPath);
    if (!cls) {
        env->ExceptionClear();
        return;
    }
    for (const auto& m : methods)
        if (env->RegisterNatives(cls, &m, 1) != JNI_OK) env->ExceptionClear();
    env->DeleteLocalRef(cls);
}

using glim::jvm::bind;

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    jni() = std::make_shared<eng::JniJavaBridge>(vm);
    glim::host::onLibraryLoaded(jni());

    bind(env, javaclass::kAds,
         {NATIVE(setVideoIsReady, "(Z)V"), NATIVE(onVideoADFinished, "()V"), NATIVE(onScreenADFinished, "()V")});
    bind(env, javaclass::kShareCallback,
         {NATIVE(shareDone, "(II)V"), NATIVE(sendPushMessage, "(Ljava/lang/String;)V"),
          NATIVE(loginDone, "(Ljava/lang/String;)V"), NATIVE(sendRegIdToServer, "(Ljava/lang/String;)V")});
    bind(env, javaclass::kDesTool, {NATIVE(desret, "([B)V")});
    bind(env, javaclass::kGameHost,
         {NATIVE(start, "([Ljava/lang/String;)Ljava/lang/String;"), NATIVE(command, "(Ljava/lang/String;)Ljava/lang/String;"),
          NATIVE(stop, "()V"), NATIVE(surfaceAttributes, "()[I")});
#if GLIM_WITH_TESTBED
    glim::jvm::bindTestProbe(env);
#endif
    return JNI_VERSION_1_6;
}
