// Small helpers the room engine's source files share: the store and audio in use, scene files and
// timelines by name, the script value conventions, and typed node look-ups.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

class JSONNode;

namespace eng {
class KeyValueStore;
class Timeline;
}  // namespace eng

namespace room {

eng::KeyValueStore& store();
// "soundEnable" and "BGMEnable", both true when never written.
bool soundEnabled();
bool musicEnabled();
// Plays an effect once (no loop, pitch 1, pan 0, gain 1), only while effects are switched on.
void playEffect(const std::string& file);

// Loads a scene file ("s00.csb") into a new tree (autoreleased); null when it cannot be loaded, which is
// logged (WarningLog) with the reader's own message: the file, the line and column, what was expected.
eng::Node* loadScene(const std::string& fileName);
// How many scene loads failed so far in this process, and the message of the last one (main thread).
// Tools that run scripts use them to tell a script whose room or close-up does not exist.
unsigned sceneLoadFailures();
const std::string& lastSceneLoadError();
// Records a load that failed before reaching the reader (a name no file can have).
void noteSceneLoadFailure(const std::string& message);
// The timeline of a scene file (autoreleased); null when the file has none or cannot be loaded.
eng::Timeline* loadTimeline(const std::string& fileName);
// Takes a close-up or page off the screen; the pictures only it showed are let go after the next frame
// instead of after the idle time (see Texture), so a walk through many views holds only what is shown.
void closeView(eng::Node* view);

// Script value conventions: element 0 of an array of strings ("" when absent or empty), presence,
// and flags (as_bool; absent is false).
std::string firstString(JSONNode* script, const char* key);
bool has(JSONNode* script, const char* key);
bool flag(JSONNode* script, const char* key);

// A descendant of that name that is of type T, or null.
template <class T>
T* find(eng::Node* root, const std::string& name) {
    return root ? dynamic_cast<T*>(root->findByName(name)) : nullptr;
}
// A direct child of that name that is of type T, or null.
template <class T>
T* child(eng::Node* root, const std::string& name) {
    return root ? dynamic_cast<T*>(root->getChildByName(name)) : nullptr;
}

// Places the native advertisement over a panel: its top-left corner and its size, all four in screen
// coordinates (frame pixels, origin at the top left), so that the host can lay the view over the panel on
// any screen size.
void showNativeAdOver(eng::Node* panel);

// Sets a listener that acts when a touch ends on the widget (the other phases are ignored).
void onTap(eng::Widget* widget, std::function<void(eng::Widget* sender)> fn);

// The picture name of an "imgbtn" lock input: the content's format string with its one integer conversion
// (%d or %i, with flags and width) filled in; %% is a percent sign and nothing else of printf is read.
std::string formatPicture(const std::string& format, long long value);

}  // namespace room
