// The Java bridge for machines without Java: every call is recorded and answered from a table.
//
// Tests and the driver use it to see what the game asked of the Java host and to play the host's part:
//  - Every look-up of a valid signature succeeds unless the class or method was marked missing.
//  - Every call is recorded (class, method, signature, arguments) in call order; takeCalls() hands them over.
//  - The answer comes from a handler or canned result set for class + method (any signature); without
//    one it is the declared type's default ("" / 0 / false). A canned result of the wrong type also gives
//    the default.
//  - Handlers run after the call has been recorded and without the bridge's lock held, so a handler may
//    call back into native code that uses the bridge again (the DES tool answers through a callback).
// Safe from any thread.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace eng {

class NoJavaBridge : public JavaBridge {
public:
    struct Call {
        std::string classPath;
        std::string method;
        std::string signature;
        std::vector<JavaArg> args;
        bool operator==(const Call&) const = default;
    };
    using Handler = std::function<JavaResult(const std::vector<JavaArg>& args)>;

    std::optional<JavaMethod> findStaticMethod(std::string_view classPath, std::string_view name,
                                               std::string_view signature) override;

    void setResult(const std::string& classPath, const std::string& method, JavaResult result);
    void setHandler(const std::string& classPath, const std::string& method, Handler handler);
    // Removes the canned answer or handler of class + method.
    void clearAnswer(const std::string& classPath, const std::string& method);
    // An empty method name marks the whole class missing.
    void setMissing(const std::string& classPath, const std::string& method, bool missing = true);

    // The calls since the last take, oldest first; the record is emptied.
    std::vector<Call> takeCalls();

protected:
    std::optional<JavaResult> invoke(const JavaMethod& method, const std::vector<JavaArg>& args) override;

private:
    using Key = std::pair<std::string, std::string>;
    std::mutex mutex_;
    std::vector<Call> calls_;
    std::map<Key, Handler> handlers_;
    std::set<Key> missing_;
};

}  // namespace eng
