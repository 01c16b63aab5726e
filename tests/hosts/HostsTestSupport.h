// Fixtures shared by the hosts tests: a headless session run in process, and a small board of widgets
// laid over the running scene whose listeners record what they heard.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "hosts/headless/Driver.h"
#include "hosts/headless/HeadlessHost.h"

namespace glim_test {

using Json = glim::driver::Json;

// What a widget's listener heard: the phases, in order.
struct Heard {
    std::vector<eng::TouchPhase> phases;
    void listen(eng::Widget* w) {
        w->setTouchListener([this](eng::Widget*, eng::TouchPhase p) { phases.push_back(p); });
    }
};

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        glim::host::Options o;
        o.headless = true;
        o.language = 0;
        adjust(o);
        session_ = std::make_unique<glim::host::HeadlessSession>(o);
        std::string error;
        ASSERT_TRUE(session_->start(error)) << error;
    }
    void TearDown() override { session_.reset(); }
    // Tests that need other options change them here.
    virtual void adjust(glim::host::Options&) {}

    glim::driver::Driver& driver() { return session_->driver(); }
    glim::host::HostRuntime& runtime() { return session_->runtime(); }

    // One command through the driver, as the read loop runs it.
    Json run(const std::string& line) { return driver().execute(line); }
    // A command that must succeed; the answer.
    Json ok(const std::string& line) {
        Json a = run(line);
        EXPECT_TRUE(a.is_object() && a.value("ok", false)) << line << " -> " << dump(a);
        return a;
    }
    // A command that must fail; the error text.
    std::string fails(const std::string& line) {
        Json a = run(line);
        EXPECT_TRUE(a.is_object() && a.contains("ok") && a["ok"] == false) << line << " -> " << dump(a);
        EXPECT_TRUE(a.contains("error") && a["error"].is_string() && !a["error"].get<std::string>().empty())
            << line << " -> " << dump(a);
        return a.value("error", std::string());
    }
    // A whole script through the read-answer loop: the lines it printed.
    std::vector<std::string> script(const std::string& text) {
        std::istringstream in(text);
        std::ostringstream out;
        EXPECT_EQ(driver().run(in, out), 0);
        std::vector<std::string> lines;
        std::istringstream printed(out.str());
        for (std::string l; std::getline(printed, l);) lines.push_back(l);
        return lines;
    }
    static std::string dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

    eng::Scene* scene() { return eng::Stage::instance().getRunningScene(); }
    std::uint64_t frames() { return eng::Stage::instance().getFrameCount(); }

    // A button of 100 x 60 centred on (x, y) in design coordinates, on top of the running scene.
    eng::Button* addButton(const std::string& name, float x, float y, Heard* heard = nullptr) {
        eng::Button* b = eng::Button::create();
        b->setName(name);
        b->setScaleToContent(true);
        b->setContentSize({100, 60});
        b->setAnchorPoint({0.5f, 0.5f});
        b->setPosition(x, y);
        if (heard) heard->listen(b);
        scene()->addChild(b);
        return b;
    }

private:
    std::unique_ptr<glim::host::HeadlessSession> session_;
};

}  // namespace glim_test
