// Binding native methods to the Java host's classes, one method at a time.
#pragma once

#include <jni.h>

#include <vector>

namespace glim::jvm {

// A class the host does not have, or a method it does not declare native, is skipped.
void bind(JNIEnv* env, const char* classPath, const std::vector<JNINativeMethod>& methods);
// The test probe's methods (builds with tests only).
void bindTestProbe(JNIEnv* env);

}  // namespace glim::jvm

#define NATIVE(name, sig) \
    JNINativeMethod { const_cast<char*>(#name), const_cast<char*>(sig), reinterpret_cast<void*>(&name) }
