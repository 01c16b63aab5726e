// The Java bridge service: how native code reaches static methods of the Java host.
//
// It is shaped after what a JNI implementation does, so that one can be added behind the same interface:
//  - findStaticMethod(class path, method name, JNI signature) is the class + static-method look-up. The
//    class path is slash-separated ("org/example/Ads"). It answers nullopt when the class or the method
//    does not exist, or when the signature uses a type this bridge cannot pass (see JavaSignature); callers
//    then skip the call silently.
//  - callStatic(method, arguments) is the call. Arguments must match the signature one for one: bool for
//    Z, int32 for I, double for D, std::string (UTF-8) for java.lang.String, bytes for [B. On a mismatch
//    nothing is called and the answer is nullopt; so is a call that failed in Java (an exception).
//    Otherwise the answer holds the declared result type: monostate for V, bool, int32 or std::string.
//  - Texts travel as UTF-8 on our side; JavaString.h has the conversions an implementation uses.
//  - A JavaMethod is only meaningful to the bridge that found it.
// The bridge in use is a process-wide setting made by the host; the default is a NoJavaBridge. The game
// calls it on the main thread; implementations must tolerate calls from other threads as well.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

enum class JavaType { Void, Boolean, Int, Double, String, ByteArray };

// A parsed JNI method signature such as "(I[BLjava/lang/String;)V".
struct JavaSignature {
    std::vector<JavaType> parameters;
    JavaType result = JavaType::Void;

    // Parameters may be Z, I, D, Ljava/lang/String; and [B; the result V, Z, I or Ljava/lang/String;.
    // Anything else (other classes, arrays, long, float, malformed text) gives nullopt.
    static std::optional<JavaSignature> parse(std::string_view signature);
};

using JavaArg = std::variant<bool, std::int32_t, double, std::string, std::vector<std::uint8_t>>;
using JavaResult = std::variant<std::monostate, bool, std::int32_t, std::string>;

JavaType javaTypeOf(const JavaArg& arg);
// The result an absent method or a default answer stands for: monostate, false, 0 or "".
JavaResult defaultJavaResult(JavaType type);

struct JavaMethod {
    std::string classPath;
    std::string name;
    std::string signature;
    JavaSignature parsed;
    std::uint64_t handle = 0;  // the finding bridge's own reference (a JNI bridge keeps its method ids here)
};

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual std::optional<JavaMethod> findStaticMethod(std::string_view classPath, std::string_view name,
                                                       std::string_view signature) = 0;

    // Checks the arguments against the method's signature, then calls it (see the contract above).
    std::optional<JavaResult> callStatic(const JavaMethod& method, const std::vector<JavaArg>& args);

    // Look-up and call in one step; nullopt when the look-up fails or the call does.
    std::optional<JavaResult> call(std::string_view classPath, std::string_view name, std::string_view signature,
                                   const std::vector<JavaArg>& args = {});

    // Results as the game uses them: the value when the answer has that type, otherwise "" / 0 / false.
    static std::string asString(const std::optional<JavaResult>& r);
    static std::int32_t asInt(const std::optional<JavaResult>& r);
    static bool asBool(const std::optional<JavaResult>& r);

    // The bridge in use; never null.
    static std::shared_ptr<JavaBridge> active();
    // Null goes back to a fresh default NoJavaBridge.
    static void setActive(std::shared_ptr<JavaBridge> bridge);

protected:
    // Called with arguments that already match method.parsed. A result of another type than the declared
    // one is replaced by the declared type's default.
    virtual std::optional<JavaResult> invoke(const JavaMethod& method, const std::vector<JavaArg>& args) = 0;
};

}  // namespace eng
