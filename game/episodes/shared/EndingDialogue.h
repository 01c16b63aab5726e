// The ending dialogue: a few lines shown one tap at a time in a text widget of the scene that ends an
// episode, in yellow or white by speaker, followed by the episode's own closing step.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

class MainScene;

namespace episodes {

struct EndingDialogue {
    std::string panel;      // the panel that takes the taps
    std::string text;       // the text widget that shows the lines
    std::string firstLine;  // the localized key shown when the scene loads, in yellow
    std::string table;      // the later lines: a JSON array of [info number, speaker flag]
    // True: the panel takes no taps until the scene's own animation has reached its last frame.
    bool waitsForAnimation = true;
    // Runs on the tap after the last line, with the scene's root and the dialogue panel.
    std::function<void(eng::Node* root, eng::Widget* panel)> closing;
};

// Binds the dialogue on a freshly loaded scene: plays the scene's timeline once, shows the first line and
// gives the panel its tap handler. Nothing is bound when the panel or the text widget is missing.
void playEndingDialogue(MainScene& episode, eng::Node* root, const std::string& sceneName, const EndingDialogue& d);

// Closing-step pieces. Makes the named nodes below `root` visible; missing ones are skipped.
void showNodes(eng::Node* root, std::initializer_list<const char*> names);
// Fades the panel out over 0.5 s, then hides it and runs `then`.
void fadeOutPanel(eng::Widget* panel, std::function<void()> then);

}  // namespace episodes
