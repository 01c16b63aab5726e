// Message box implementations and the process-wide choice between them.
#include "engine/platform/MessageBox.h"

#include <cstdio>

#include "engine/platform/ServiceSlot.h"

namespace eng {

namespace {
// Never destroyed, so that code running during process exit still finds a service.
ServiceSlot<MessageBox>& slot() {
    static auto* s = new ServiceSlot<MessageBox>(std::make_shared<StderrMessageBox>());
    return *s;
}
}  // namespace

std::shared_ptr<MessageBox> MessageBox::active() { return slot().get(); }

void MessageBox::setActive(std::shared_ptr<MessageBox> box) { slot().set(std::move(box)); }

void StderrMessageBox::show(const std::string& title, const std::string& text) {
    if (title.empty())
        std::fprintf(stderr, "message box: %s\n", text.c_str());
    else
        std::fprintf(stderr, "message box: %s: %s\n", title.c_str(), text.c_str());
}

void RecordingMessageBox::show(const std::string& title, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    shown_.push_back({title, text});
}

std::vector<RecordingMessageBox::Shown> RecordingMessageBox::take() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(shown_, {});
}

}  // namespace eng
