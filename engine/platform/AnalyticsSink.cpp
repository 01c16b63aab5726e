// Analytics sinks and the process-wide choice between them.
#include "engine/platform/AnalyticsSink.h"

#include "engine/platform/ServiceSlot.h"

namespace eng {

namespace {
// Never destroyed, so that code running during process exit still finds a service.
ServiceSlot<AnalyticsSink>& slot() {
    static auto* s = new ServiceSlot<AnalyticsSink>(std::make_shared<NullAnalyticsSink>());
    return *s;
}
}  // namespace

std::shared_ptr<AnalyticsSink> AnalyticsSink::active() { return slot().get(); }

void AnalyticsSink::setActive(std::shared_ptr<AnalyticsSink> sink) { slot().set(std::move(sink)); }

void RecordingAnalyticsSink::logEvent(const std::string& name, const AnalyticsParams& params) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back({name, params});
}

std::vector<RecordingAnalyticsSink::Event> RecordingAnalyticsSink::takeEvents() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(events_, {});
}

}  // namespace eng
