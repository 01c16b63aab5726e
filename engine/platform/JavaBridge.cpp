// Signature parsing, argument checking and the process-wide bridge choice.
#include "engine/platform/JavaBridge.h"

#include "engine/platform/NoJavaBridge.h"
#include "engine/platform/ServiceSlot.h"

namespace eng {

namespace {
constexpr std::string_view kStringType = "Ljava/lang/String;";

// Reads one type at `pos`; advances pos. nullopt for a type we cannot pass.
std::optional<JavaType> readType(std::string_view sig, std::size_t& pos) {
    if (pos >= sig.size()) return std::nullopt;
    switch (sig[pos]) {
        case 'V': ++pos; return JavaType::Void;
        case 'Z': ++pos; return JavaType::Boolean;
        case 'I': ++pos; return JavaType::Int;
        case 'D': ++pos; return JavaType::Double;
        case '[':
            // Bytes are the one array element type accepted, and both characters are consumed
            // together, so "[I" or a lone "[" gives nullopt.
            if (pos + 1 < sig.size() && sig[pos + 1] == 'B') { pos += 2; return JavaType::ByteArray; }
            return std::nullopt;
        case 'L':
            // substr() shortens its count to what is left, so a cut-off class name compares
            // unequal instead of being read past the end.
            if (sig.substr(pos, kStringType.size()) == kStringType) { pos += kStringType.size(); return JavaType::String; }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

ServiceSlot<JavaBridge>& slot() {
    // Never destroyed, so that code running during process exit still finds a bridge.
    static auto* s = new ServiceSlot<JavaBridge>(std::make_shared<NoJavaBridge>());
    return *s;
}

JavaType resultTypeOf(const JavaResult& r) {
    // The numbers are positions in the JavaResult variant, so reordering its alternatives means
    // changing these cases too. Index 0, the monostate, falls to the default.
    switch (r.index()) {
        case 1: return JavaType::Boolean;
        case 2: return JavaType::Int;
        case 3: return JavaType::String;
        default: return JavaType::Void;
    }
}
}  // namespace

std::optional<JavaSignature> JavaSignature::parse(std::string_view sig) {
    if (sig.empty() || sig[0] != '(') return std::nullopt;
    JavaSignature out;
    std::size_t pos = 1;
    while (pos < sig.size() && sig[pos] != ')') {
        auto t = readType(sig, pos);
        // readType() also serves the result, where V is legal, so a void parameter has to be
        // refused here.
        if (!t || *t == JavaType::Void) return std::nullopt;
        out.parameters.push_back(*t);
    }
    if (pos >= sig.size()) return std::nullopt;  // no ')'
    ++pos;
    auto r = readType(sig, pos);
    // Double and byte array are readable as parameters but have no alternative in JavaResult.
    // Comparing pos with the size refuses trailing text, as in "()VV".
    if (!r || *r == JavaType::Double || *r == JavaType::ByteArray || pos != sig.size()) return std::nullopt;
    out.result = *r;
    return out;
}

JavaType javaTypeOf(const JavaArg& arg) {
    // Like resultTypeOf(), this depends on the order of the variant's alternatives, here those of
    // JavaArg.
    switch (arg.index()) {
        case 0: return JavaType::Boolean;
        case 1: return JavaType::Int;
        case 2: return JavaType::Double;
        case 3: return JavaType::String;
        default: return JavaType::ByteArray;
    }
}

JavaResult defaultJavaResult(JavaType type) {
    switch (type) {
        case JavaType::Boolean: return false;
        case JavaType::Int: return std::int32_t{0};
        case JavaType::String: return std::string();
        default: return std::monostate{};
    }
}

std::optional<JavaResult> JavaBridge::callStatic(const JavaMethod& method, const std::vector<JavaArg>& args) {
    const auto& params = method.parsed.parameters;
    // The counts are compared first because the loop below indexes params by argument position.
    if (args.size() != params.size()) return std::nullopt;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (javaTypeOf(args[i]) != params[i]) return std::nullopt;
    auto r = invoke(method, args);
    if (r && resultTypeOf(*r) != method.parsed.result) r = defaultJavaResult(method.parsed.result);
    return r;
}

std::optional<JavaResult> JavaBridge::call(std::string_view classPath, std::string_view name,
                                           std::string_view signature, const std::vector<JavaArg>& args) {
    auto m = findStaticMethod(classPath, name, signature);
    if (!m) return std::nullopt;
    return callStatic(*m, args);
}

std::string JavaBridge::asString(const std::optional<JavaResult>& r) {
    // get_if gives null for any other alternative, so a failed call, a void result and a result of
    // another type all end up as the empty string.
    if (r) if (auto* s = std::get_if<std::string>(&*r)) return *s;
    return {};
}

std::int32_t JavaBridge::asInt(const std::optional<JavaResult>& r) {
    if (r) if (auto* i = std::get_if<std::int32_t>(&*r)) return *i;
    return 0;
}

bool JavaBridge::asBool(const std::optional<JavaResult>& r) {
    if (r) if (auto* b = std::get_if<bool>(&*r)) return *b;
    return false;
}

std::shared_ptr<JavaBridge> JavaBridge::active() { return slot().get(); }

void JavaBridge::setActive(std::shared_ptr<JavaBridge> bridge) {
    slot().set(bridge ? std::move(bridge) : std::make_shared<NoJavaBridge>());
}

}  // namespace eng
