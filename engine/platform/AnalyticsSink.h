// The analytics sink: where the game reports named events ("code_finished", "review", ...) with string
// parameters.
//
// The game never learns whether an event arrived; logEvent() returns nothing and must not block. The sink
// in use is a process-wide setting made by the host: the default NullAnalyticsSink drops events,
// RecordingAnalyticsSink keeps them for tests and the driver's `bridge` answer. Safe from any thread.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// Parameters in the order the caller gave them (a key given twice is kept twice).
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void logEvent(const std::string& name, const AnalyticsParams& params) = 0;

    // The sink in use; never null.
    static std::shared_ptr<AnalyticsSink> active();
    // Null goes back to the dropping default.
    static void setActive(std::shared_ptr<AnalyticsSink> sink);
};

class NullAnalyticsSink : public AnalyticsSink {
public:
    void logEvent(const std::string&, const AnalyticsParams&) override {}
};

class RecordingAnalyticsSink : public AnalyticsSink {
public:
    struct Event {
        std::string name;
        AnalyticsParams params;
        bool operator==(const Event&) const = default;
    };

    void logEvent(const std::string& name, const AnalyticsParams& params) override;
    // The events since the last take, oldest first; the record is emptied.
    std::vector<Event> takeEvents();

private:
    std::mutex mutex_;
    std::vector<Event> events_;
};

}  // namespace eng
