// JNI look-up, argument marshalling and calls.
#include "engine/platform/JniJavaBridge.h"

#include "engine/platform/JavaString.h"

namespace eng {

namespace {

// Detaches the threads we attached when they end; the VM would otherwise keep them as live Java threads.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

// JNI forbids most calls while an exception is pending, so this runs after steps that may throw
// and before the next ordinary call. A true answer means that the step failed and its return value
// must not be used.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::string dotted(std::string path) {
    // ClassLoader.loadClass() expects dots where JNI's FindClass() expects slashes:
    // "org/example/Ads" becomes "org.example.Ads".
    for (char& c : path)
        if (c == '/') c = '.';
    return path;
}

}  // namespace

JniJavaBridge::JniJavaBridge(JavaVM* vm) : vm_(vm) {
    // Remember the loader of the host's classes: threads attached later see only the system loader,
    // which on some hosts does not know them.
    JNIEnv* e = env();
    // Without an environment loader_ stays null, and findClass() then relies on FindClass() alone.
    if (!e) return;
    jclass threadClass = e->FindClass("java/lang/Thread");
    jmethodID current = threadClass ? e->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;") : nullptr;
    jmethodID getLoader = threadClass ? e->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;") : nullptr;
    jclass loaderClass = e->FindClass("java/lang/ClassLoader");
    loadClass_ = loaderClass ? e->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;") : nullptr;
    if (clearException(e)) return;  // a class or method missing: threads' default loaders it is
    if (!current || !getLoader || !loadClass_) return;
    jobject thread = e->CallStaticObjectMethod(threadClass, current);
    if (clearException(e) || !thread) return;
    jobject loader = e->CallObjectMethod(thread, getLoader);
    if (clearException(e) || !loader) return;
    // The local reference is valid only on this thread and for a limited time. The global one lets
    // findClass() use the loader later from other threads, and the destructor releases it.
    loader_ = e->NewGlobalRef(loader);
}

JniJavaBridge::~JniJavaBridge() {
    JNIEnv* e = nullptr;
    // Only a thread already known to the VM releases the references; at process exit the VM may be gone.
    if (vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) != JNI_OK || !e) return;
    // Only class and loader references need releasing; the method ids in methods_ are not
    // references.
    for (auto& [path, cls] : classes_) e->DeleteGlobalRef(cls);
    if (loader_) e->DeleteGlobalRef(loader_);
}

JNIEnv* JniJavaBridge::env() {
    JNIEnv* e = nullptr;
    const jint rc = vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    if (rc == JNI_OK) return e;
    if (rc != JNI_EDETACHED) return nullptr;
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) != JNI_OK) return nullptr;
    // Recorded only after an attach made here. A thread that was already attached returns earlier
    // and keeps a null vm, so its end does not detach a thread that someone else attached.
    t_attached.vm = vm_;
    return e;
}

// findStaticMethod() calls this with mutex_ held, because it reads and fills classes_. The
// returned global reference belongs to classes_, so callers must not delete it. A failed look-up
// is not stored and is tried again next time.
jclass JniJavaBridge::findClass(JNIEnv* e, const std::string& classPath) {
    auto it = classes_.find(classPath);
    if (it != classes_.end()) return it->second;
    jclass local = nullptr;
    if (loader_ && loadClass_) {
        jstring name = toJava(e, dotted(classPath));
        local = static_cast<jclass>(e->CallObjectMethod(loader_, loadClass_, name));
        e->DeleteLocalRef(name);
        if (clearException(e)) local = nullptr;
    }
    // Reached when there is no stored loader or when it did not find the class. FindClass() takes
    // the slash-separated path unchanged.
    if (!local) {
        local = e->FindClass(classPath.c_str());
        if (clearException(e)) local = nullptr;
    }
    if (!local) return nullptr;
    auto global = static_cast<jclass>(e->NewGlobalRef(local));
    e->DeleteLocalRef(local);
    classes_[classPath] = global;
    return global;
}

std::optional<JavaMethod> JniJavaBridge::findStaticMethod(std::string_view classPath, std::string_view name,
                                                          std::string_view signature) {
    // Parsing comes first, so a signature with a type that cannot be passed is refused before the
    // VM is asked or the thread attached.
    auto parsed = JavaSignature::parse(signature);
    if (!parsed || classPath.empty() || name.empty()) return std::nullopt;
    JNIEnv* e = env();
    if (!e) return std::nullopt;
    std::lock_guard<std::mutex> lock(mutex_);
    // A key looks like "org/example/Ads.show(I)V". Including the signature keeps overloads of one
    // method name apart.
    const std::string key = std::string(classPath) + '.' + std::string(name) + std::string(signature);
    auto known = handles_.find(key);
    std::uint64_t handle = known != handles_.end() ? known->second : 0;
    if (!handle) {
        jclass cls = findClass(e, std::string(classPath));
        if (!cls) return std::nullopt;
        jmethodID id = e->GetStaticMethodID(cls, std::string(name).c_str(), std::string(signature).c_str());
        if (clearException(e) || !id) return std::nullopt;
        // A method id stays valid only while its class is loaded, which the global reference held
        // in classes_ ensures.
        methods_.push_back({cls, id});
        // Taking the size after the push makes the first handle 1, which leaves 0 free to mean
        // "not found". Entries are never removed from methods_, so a handle keeps pointing at the
        // same method.
        handle = methods_.size();
        handles_[key] = handle;
    }
    JavaMethod m;
    m.classPath = std::string(classPath);
    m.name = std::string(name);
    m.signature = std::string(signature);
    m.parsed = std::move(*parsed);
    m.handle = handle;
    return m;
}

std::optional<JavaResult> JniJavaBridge::invoke(const JavaMethod& method, const std::vector<JavaArg>& args) {
    JNIEnv* e = env();
    if (!e) return std::nullopt;
    Found found{};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (method.handle == 0 || method.handle > methods_.size()) return std::nullopt;
        // The entry is copied under the lock because a look-up on another thread may grow methods_
        // and move its elements. The lock is released before Java runs, so Java code may call back
        // into this bridge without a deadlock.
        found = methods_[method.handle - 1];
    }
    // The frame has room for one local reference per argument and a few more, such as a returned
    // string. Popping it frees them all at once, which matters on an attached native thread, where
    // no return to Java would do so.
    if (e->PushLocalFrame(static_cast<jint>(args.size()) + 4) != JNI_OK) {
        clearException(e);
        return std::nullopt;
    }
    // jvalue is a union without a type tag, so the member set for each argument must be the one
    // its signature letter calls for. callStatic() has already compared the types, and nothing is
    // checked again here.
    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        const JavaArg& a = args[i];
        if (auto* b = std::get_if<bool>(&a)) values[i].z = *b ? JNI_TRUE : JNI_FALSE;
        else if (auto* n = std::get_if<std::int32_t>(&a)) values[i].i = *n;
        else if (auto* d = std::get_if<double>(&a)) values[i].d = *d;
        else if (auto* s = std::get_if<std::string>(&a)) values[i].l = toJava(e, *s);
        else {
            const auto& bytes = std::get<std::vector<std::uint8_t>>(a);
            jbyteArray array = e->NewByteArray(static_cast<jsize>(bytes.size()));
            if (array && !bytes.empty())
                e->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
            values[i].l = array;
        }
    }
    std::optional<JavaResult> result;
    if (clearException(e)) {  // an argument could not be made (out of memory)
        e->PopLocalFrame(nullptr);
        return std::nullopt;
    }
    switch (method.parsed.result) {
        case JavaType::Void:
            e->CallStaticVoidMethodA(found.cls, found.method, values.data());
            result = JavaResult(std::monostate{});
            break;
        case JavaType::Boolean:
            result = JavaResult(e->CallStaticBooleanMethodA(found.cls, found.method, values.data()) == JNI_TRUE);
            break;
        case JavaType::Int:
            result = JavaResult(static_cast<std::int32_t>(e->CallStaticIntMethodA(found.cls, found.method, values.data())));
            break;
        case JavaType::String: {
            auto text = static_cast<jstring>(e->CallStaticObjectMethodA(found.cls, found.method, values.data()));
            // The returned string is read only when no exception is pending. A null string from
            // Java counts as a successful call with an empty text.
            if (!e->ExceptionCheck()) result = JavaResult(text ? toUtf8(e, text) : std::string());
            break;
        }
        default: break;
    }
    // After an exception the value is meaningless, even though the Boolean and Int branches have
    // already stored one, so it is dropped and the caller sees a failed call.
    if (clearException(e)) result.reset();
    e->PopLocalFrame(nullptr);
    return result;
}

std::string JniJavaBridge::toUtf8(JNIEnv* e, jstring text) {
    if (!text) return {};
    const jsize n = e->GetStringLength(text);
    // The length counts UTF-16 units, not characters, so a surrogate pair takes two places.
    // Working by length rather than by terminator also keeps embedded NULs.
    std::u16string units(static_cast<std::size_t>(n), u'\0');
    if (n > 0) e->GetStringRegion(text, 0, n, reinterpret_cast<jchar*>(units.data()));
    return javaStringToUtf8(units);
}

jstring JniJavaBridge::toJava(JNIEnv* e, const std::string& text) {
    const std::u16string units = utf8ToJavaString(text);
    // The result is a local reference that the caller has to release: findClass() deletes it
    // directly, while invoke() leaves it to its local frame.
    return e->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

}  // namespace eng
