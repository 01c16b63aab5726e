// Command dispatch and the read-answer loop of the headless driver.
#include "hosts/headless/Driver.h"

#include <exception>
#include <istream>
#include <ostream>

namespace glim::driver {

void Driver::add(const std::string& name, std::string usage, Handler handler, bool inputCommand) {
    commands_[name] = Command{std::move(handler), std::move(usage), inputCommand};
}

std::vector<std::string> Driver::usages() const {
    std::vector<std::string> out;
    for (const auto& [name, c] : commands_) out.push_back(c.usage);
    return out;
}

Json Driver::execute(const std::string& line) {
    auto cmd = CommandLine::parse(line);
    if (!cmd) return Json();
    Json answer = Json::object();
    auto it = commands_.find(cmd->name);
    if (it == commands_.end()) {
        return Json{{"ok", false}, {"error", "unknown command '" + cmd->name + "' (try 'help')"}};
    }
    try {
        it->second.handler(*cmd, answer);
        if (it->second.inputCommand && afterInput_) afterInput_();
    } catch (const CommandError& e) {
        return Json{{"ok", false}, {"error", e.message}};
    } catch (const std::exception& e) {
        return Json{{"ok", false}, {"error", std::string(cmd->name) + ": " + e.what()}};
    }
    Json out = Json{{"ok", true}};
    for (auto& [k, v] : answer.items()) out[k] = v;
    return out;
}

int Driver::run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!quit_ && std::getline(in, line)) {
        Json answer = execute(line);
        if (answer.is_null()) continue;
        // Invalid UTF-8 in a name must not abort the answer: replace it.
        out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
        out.flush();
    }
    return 0;
}

double numberArg(const CommandLine& cmd, std::size_t i, const char* what) {
    if (i >= cmd.words.size()) throw CommandError{cmd.name + ": missing " + what};
    auto v = parseNumber(cmd.words[i]);
    if (!v) throw CommandError{cmd.name + ": " + what + " must be a number, got '" + cmd.words[i] + "'"};
    return *v;
}

const std::string& wordArg(const CommandLine& cmd, std::size_t i, const char* what) {
    if (i >= cmd.words.size()) throw CommandError{cmd.name + ": missing " + what};
    return cmd.words[i];
}

}  // namespace glim::driver
