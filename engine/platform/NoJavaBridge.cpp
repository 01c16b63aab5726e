// The recording, table-answered Java bridge.
#include "engine/platform/NoJavaBridge.h"

namespace eng {

// Answers look-ups and calls from in-memory tables instead of a Java machine. A look-up parses the
// signature and checks the missing set; the resulting method later goes through invoke(), which
// records the call and picks a handler. Handlers and missing marks are keyed by class and method
// name alone, so overloads share one entry. One mutex guards the record and both tables.
std::optional<JavaMethod> NoJavaBridge::findStaticMethod(std::string_view classPath, std::string_view name,
                                                         std::string_view signature) {
    auto parsed = JavaSignature::parse(signature);
    if (!parsed || classPath.empty() || name.empty()) return std::nullopt;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (missing_.count({std::string(classPath), std::string()}) ||
            missing_.count({std::string(classPath), std::string(name)}))
            return std::nullopt;
    }
    JavaMethod m;
    m.classPath = std::string(classPath);
    m.name = std::string(name);
    m.signature = std::string(signature);
    m.parsed = std::move(*parsed);
    return m;
}

void NoJavaBridge::setResult(const std::string& classPath, const std::string& method, JavaResult result) {
    // A canned result is stored as a handler that ignores its arguments, so setResult() and
    // setHandler() replace each other and the later one wins.
    setHandler(classPath, method, [result = std::move(result)](const std::vector<JavaArg>&) { return result; });
}

void NoJavaBridge::setHandler(const std::string& classPath, const std::string& method, Handler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    handlers_[{classPath, method}] = std::move(handler);
}

void NoJavaBridge::clearAnswer(const std::string& classPath, const std::string& method) {
    std::lock_guard<std::mutex> lock(mutex_);
    handlers_.erase({classPath, method});
}

void NoJavaBridge::setMissing(const std::string& classPath, const std::string& method, bool missing) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Class and method marks are separate entries: clearing the class mark leaves a method marked
    // on its own still missing.
    if (missing)
        missing_.insert({classPath, method});
    else
        missing_.erase({classPath, method});
}

std::vector<NoJavaBridge::Call> NoJavaBridge::takeCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(calls_, {});
}

std::optional<JavaResult> NoJavaBridge::invoke(const JavaMethod& method, const std::vector<JavaArg>& args) {
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back({method.classPath, method.name, method.signature, args});
        auto it = handlers_.find({method.classPath, method.name});
        // Copied out under the lock, so the handler stays valid even if it is replaced or cleared
        // while it runs.
        if (it != handlers_.end()) handler = it->second;
    }
    if (!handler) return defaultJavaResult(method.parsed.result);
    return handler(args);
}

}  // namespace eng
