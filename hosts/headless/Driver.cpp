// Command dispatch and the read-answer loop of the headless driver.
#include "hosts/headless/Driver.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>
#include <istream>
#include <limits>
#include <ostream>

#include "engine/base/WarningLog.h"
#include "engine/scene/EventScope.h"

namespace glim::driver {

namespace {
// The argument count a usage line promises: "touch NAME PHASE [X Y]" takes 2 to 4 words, "script JSON..."
// one word or more.
void countWords(const std::string& usage, std::size_t& minWords, std::size_t& maxWords) {
    auto cmd = CommandLine::parse(usage);
    minWords = maxWords = 0;
    if (!cmd) return;
    bool optional = false;
    for (const std::string& w : cmd->words) {
        const bool opens = w.front() == '[', closes = w.size() > 1 && w.back() == ']';
        if (opens) optional = true;
        if (!optional) ++minWords;
        const std::string core = w.substr(opens, w.size() - opens - closes);
        if (core.size() >= 3 && core.compare(core.size() - 3, 3, "...") == 0) {
            maxWords = SIZE_MAX;
            return;
        }
        ++maxWords;
        if (closes) optional = false;
    }
}
}  // namespace

void Driver::add(const std::string& name, std::string usage, Handler handler, bool inputCommand) {
    Command c{std::move(handler), std::move(usage), inputCommand};
    countWords(c.usage, c.minWords, c.maxWords);
    commands_[name] = std::move(c);
}

std::vector<std::string> Driver::usages() const {
    std::vector<std::string> out;
    for (const auto& [name, c] : commands_) out.push_back(c.usage);
    return out;
}

std::string quoteInput(std::string_view text) {
    if (text.size() <= kMaxQuotedBytes) return "'" + std::string(text) + "'";
    std::size_t cut = kMaxQuotedBytes;
    // Not in the middle of a UTF-8 sequence, so the quote stays readable.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "'" + std::string(text.substr(0, cut)) + "...' (" + std::to_string(text.size()) + " bytes)";
}

Json Driver::execute(const std::string& line) {
    std::vector<std::string> warnings;
    const int listener = eng::WarningLog::addListener([&warnings](const std::string& w) { warnings.push_back(w); });
    Json answer = executeCommand(line);
    eng::WarningLog::removeListener(listener);
    if (!warnings.empty() && answer.is_object()) answer["warnings"] = warnings;
    return answer;
}

Json Driver::executeCommand(const std::string& line) {
    auto cmd = CommandLine::parse(line);
    if (!cmd) return Json();
    auto failure = [](std::string message) { return Json{{"ok", false}, {"error", std::move(message)}}; };
    auto it = commands_.find(cmd->name);
    if (it == commands_.end()) return failure("unknown command " + quoteInput(cmd->name) + " (try 'help')");
    const Command& c = it->second;
    // Free text is counted by its words, so an empty script is "missing arguments" like any other.
    const std::size_t words = cmd->words.size();
    if (words < c.minWords || words > c.maxWords)
        return failure(cmd->name + ": " + (words < c.minWords ? "missing arguments" : "too many arguments") +
                       " (usage: " + c.usage + ")");
    Json answer = Json::object();
    try {
        eng::EventScope action;
        c.handler(*cmd, answer);
        if (c.inputCommand && afterInput_) afterInput_();
    } catch (const CommandError& e) {
        return failure(e.message);
    } catch (const std::exception& e) {
        return failure(cmd->name + ": " + e.what());
    }
    Json out = Json{{"ok", true}};
    for (auto& [k, v] : answer.items()) out[k] = std::move(v);
    return out;
}

namespace {

enum class LineRead { Line, TooLong, End, Failed };

// One line without its newline, at most kMaxLineBytes long; a longer one is read to its end and dropped.
LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    bool tooLong = false, any = false;
    for (;;) {
        int c;
        try {
            c = buf->sbumpc();
        } catch (...) {
            return LineRead::Failed;
        }
        if (c == std::char_traits<char>::eof()) {
            // A stream buffer reports a read error as end of file too. A file buffer throws instead (above);
            // standard input, read through C stdio, keeps the error on its FILE.
            if (in.bad() || (&in == &std::cin && std::ferror(stdin))) return LineRead::Failed;
            if (!any) return LineRead::End;
            return tooLong ? LineRead::TooLong : LineRead::Line;
        }
        any = true;
        if (c == '\n') return tooLong ? LineRead::TooLong : LineRead::Line;
        if (line.size() < kMaxLineBytes) line.push_back(static_cast<char>(c));
        else tooLong = true;
    }
}

}  // namespace

int Driver::run(std::istream& in, std::ostream& out) {
    std::string line;
    auto answerWith = [&out](const Json& answer) {
        // Invalid UTF-8 in a name must not abort the answer: replace it.
        out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
        out.flush();
    };
    while (!quit_) {
        const LineRead r = readLine(in, line);
        if (r == LineRead::End) break;
        if (r == LineRead::Failed) {
            answerWith(Json{{"ok", false}, {"error", "cannot read the input; stopping"}});
            return 1;
        }
        if (r == LineRead::TooLong) {
            answerWith(Json{{"ok", false},
                            {"error", "line too long: a command line may have at most " +
                                          std::to_string(kMaxLineBytes) + " bytes; skipped"}});
            line.clear();
            continue;
        }
        Json answer = execute(line);
        if (!answer.is_null()) answerWith(answer);
    }
    return 0;
}

double numberArg(const CommandLine& cmd, std::size_t i, const char* what) {
    if (i >= cmd.words.size()) throw CommandError{cmd.name + ": missing " + what};
    auto v = parseNumber(cmd.words[i]);
    if (!v) throw CommandError{cmd.name + ": " + what + " must be a number, got " + quoteInput(cmd.words[i])};
    return *v;
}

float floatArg(const CommandLine& cmd, std::size_t i, const char* what) {
    const double v = numberArg(cmd, i, what);
    if (std::fabs(v) > std::numeric_limits<float>::max())
        throw CommandError{cmd.name + ": " + what + " is out of range, got " + quoteInput(cmd.words[i])};
    return static_cast<float>(v);
}

const std::string& wordArg(const CommandLine& cmd, std::size_t i, const char* what) {
    if (i >= cmd.words.size()) throw CommandError{cmd.name + ": missing " + what};
    return cmd.words[i];
}

}  // namespace glim::driver
