// The platform's message box: a title and a text put in front of the player, who dismisses it.
//
// The game shows it without waiting for an answer (a notice that needs no answer), so show()
// returns at once and reports nothing. Which box is used is a process-wide setting made by the host:
// StderrMessageBox (the default) prints one line, RecordingMessageBox keeps what was shown for tests and the
// driver. Call show() on the main thread.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& title, const std::string& text) = 0;

    // The box in use; never null.
    static std::shared_ptr<MessageBox> active();
    // Null goes back to the default stderr box.
    static void setActive(std::shared_ptr<MessageBox> box);
};

// Prints "message box: <title>: <text>" (or without the title when it is empty) on stderr.
class StderrMessageBox : public MessageBox {
public:
    void show(const std::string& title, const std::string& text) override;
};

class RecordingMessageBox : public MessageBox {
public:
    struct Shown {
        std::string title;
        std::string text;
        bool operator==(const Shown&) const = default;
    };

    void show(const std::string& title, const std::string& text) override;
    // What was shown since the last take, oldest first; the record is emptied.
    std::vector<Shown> take();

private:
    std::mutex mutex_;
    std::vector<Shown> shown_;
};

}  // namespace eng
