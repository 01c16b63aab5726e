// The Java bridge over JNI, for a process whose Java VM has loaded our library.
//
//  - Built only where a JDK's JNI headers were found at configure time (GLIM_WITH_JNI).
//  - Classes are found with the class loader that loaded the library (resolved when the bridge is made on
//    the loading thread) and, failing that, the thread's default loader; found classes are kept as global
//    references, methods by id, so a look-up costs one map probe after the first.
//  - A thread that is not attached to the VM is attached on its first call and detached when it ends.
//  - A Java exception thrown by a look-up or a call is cleared (and not printed); the call answers nullopt.
//  - Texts go to Java as UTF-16 (JavaString.h), so any Unicode text arrives unchanged.
// Safe from any thread.
#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace eng {

class JniJavaBridge : public JavaBridge {
public:
    // Call on a thread of the VM whose class loader sees the host's classes (the load hook's thread).
    explicit JniJavaBridge(JavaVM* vm);
    ~JniJavaBridge() override;

    std::optional<JavaMethod> findStaticMethod(std::string_view classPath, std::string_view name,
                                               std::string_view signature) override;

    JavaVM* vm() const { return vm_; }
    // The calling thread's environment, attaching the thread when needed; null when the VM refuses.
    JNIEnv* env();

    static std::string toUtf8(JNIEnv* env, jstring text);
    static jstring toJava(JNIEnv* env, const std::string& text);

protected:
    std::optional<JavaResult> invoke(const JavaMethod& method, const std::vector<JavaArg>& args) override;

private:
    jclass findClass(JNIEnv* env, const std::string& classPath);

    struct Found {
        jclass cls;
        jmethodID method;
    };
    JavaVM* vm_;
    jobject loader_ = nullptr;          // global reference, may be null
    jmethodID loadClass_ = nullptr;
    std::mutex mutex_;
    std::map<std::string, jclass> classes_;  // global references
    std::vector<Found> methods_;             // JavaMethod::handle - 1 indexes this
    std::map<std::string, std::uint64_t> handles_;  // class.name(signature) -> handle
};

}  // namespace eng
