// MainScene: code-lock panels. Digits, letters, cycling pictures, swapping tiles or a pressed sequence;
// when the entered code equals the password, the lock's own script runs.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsSink.h"
#include "engine/scene/actions/Actions.h"
#include "engine/services/AudioEngine.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/data/JSONNode.h"
#include "game/room/MainScene.h"
#include "game/room/RoomSupport.h"

namespace codelock {
// Runs the code-lock panels. setUpCodeLock reads the lock's script from the panel's custom data,
// fills the inputs and gives them tap handlers that call lockFeedback and then onLockInput. The
// entered code lives in tempPWD_, which the locks share; lockInUse_ tells whose code it is, and
// takeEnteredCode rebuilds it from the inputs when a different lock is touched. Once the code
// equals the password, succeedLock passes the panel's script to dealPanelJSON. With a confirm
// button the comparison waits for its tap.
enum class LockKind { Num, Char, Img, ImgBtn, Replace, Seq };
}
using codelock::LockKind;

namespace {

// Marks the delayed action that brings the music back, so that lockFeedback can stop a pending one
// before it starts another.
constexpr int kDuckTag = 9090;

LockKind kindOf(const std::string& s) {
    if (s == "char") return LockKind::Char;
    if (s == "img") return LockKind::Img;
    if (s == "imgbtn") return LockKind::ImgBtn;
    if (s == "replace") return LockKind::Replace;
    if (s == "seq") return LockKind::Seq;
    return LockKind::Num;  // also any value not listed
}

// The kind a lock's script names, and the symbol its digit or letter inputs start from.
LockKind kindOfScript(JSONNode* script) {
    // A null script and a script without "pwdtype" both end up as a digit lock.
    JSONNode* type = script ? script->objectForKey("pwdtype", false) : nullptr;
    return kindOf(type ? type->as_string() : "num");
}
char firstSymbol(LockKind kind) { return kind == LockKind::Char ? 'A' : '0'; }

// Gives 0 to 15 as one lower-case character, so 11 becomes "b"; negative values count as 0.
// Callers edit the code one character per position, so values are expected to stay below 16, which
// would already give "10".
std::string hexDigit(long long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%llx", v < 0 ? 0ULL : static_cast<unsigned long long>(v));
    return buf;
}

// Reverses hexDigit for one character, in either case: 'b' and 'B' both give 11. Any other
// character counts as 0.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// A missing list or element gives an empty string, so callers need no check of their own.
std::string listElement(JSONNode* list, std::size_t k) {
    JSONNode* e = list ? list->objectAt(static_cast<unsigned>(k), false) : nullptr;
    return e ? e->as_string() : std::string();
}

// Shows an item picture on an "img" input: an image view's picture or a panel's background.
void showInputPicture(eng::Node* input, const std::string& picture) {
    const std::string frame = "img/items/" + picture;
    if (auto* image = dynamic_cast<eng::ImageView*>(input)) image->loadTexture(frame, eng::PictureOrigin::Frame);
    else if (auto* panel = dynamic_cast<eng::Panel*>(input)) panel->setBackgroundImage(frame, eng::PictureOrigin::Frame);
}

// Decides which children of the panel count as inputs. setUpCodeLock and shownCode both ask it, so
// they build the code from the same children, and their static casts to Text and ImageView rely on
// its answer.
bool accepts(LockKind kind, eng::Node* n) {
    switch (kind) {
        case LockKind::Num:
        case LockKind::Char: return dynamic_cast<eng::Text*>(n) != nullptr;
        case LockKind::Img: return dynamic_cast<eng::ImageView*>(n) || dynamic_cast<eng::Panel*>(n);
        case LockKind::ImgBtn: return dynamic_cast<eng::ImageView*>(n) != nullptr;
        case LockKind::Replace: return dynamic_cast<eng::Button*>(n) != nullptr;
        case LockKind::Seq: return dynamic_cast<eng::Widget*>(n) != nullptr;
    }
    return false;
}

}  // namespace

// What one lock's handlers share, captured by value in each of them.
struct MainScene::LockContext {
    eng::Widget* panel = nullptr;  // borrowed: the handlers live inside it
    eng::Node* root = nullptr;
    std::string sceneName;
    std::string password;
    LockKind kind = LockKind::Num;
    // While this is false, the code is compared with the password as soon as an input changes it.
    bool hasConfirm = false;
    // Both ends belong to the range that a digit or letter input cycles through: '0' to '9', or
    // 'A' to 'Z'.
    char first = '0', last = '9';
};

void MainScene::succeedLock(const LockContext& lock, eng::Object* sender) {
    lock.panel->setTouchEnabled(false);
    // A fresh tree is needed here, because dealPanelJSON removes keys from its script while it
    // runs.
    eng::Retained<JSONNode> script(JSONNode::parse(lock.panel->getCustomData()));
    dealPanelJSON(script, lock.root, lock.sceneName, sender);
    eng::AnalyticsSink::active()->logEvent("code_finished", {{"label", lock.sceneName}});
}

void MainScene::lockFeedback(const LockContext& lock, const std::string& sound, const std::string& anim) {
    if (room::soundEnabled()) {
        if (!sound.empty()) {
            auto audio = eng::AudioEngine::active();
            // The music drops to 0.01 for ten seconds so that the lock's own sound is heard. A
            // second tap in that time finds the volume below 0.1 and skips this block, which
            // leaves the first restore action to finish its wait.
            if (room::musicEnabled() && audio->musicVolume() > 0.1f) {
                audio->setMusicVolume(0.01f);
                stopActionByTag(kDuckTag);
                eng::Action* restore = eng::Sequence::create(
                    {eng::DelayTime::create(10.0f),
                     eng::CallFunc::create([] { eng::AudioEngine::active()->setMusicVolume(1.0f); })});
                restore->setTag(kDuckTag);
                runAction(restore);
            }
            audio->playEffect(sound);
        } else {
            eng::AudioEngine::active()->playEffect("code_panel.mp3");
        }
    }
    if (!anim.empty() && lock.root) {
        if (eng::Timeline* t = room::loadTimeline(lock.sceneName + ".csb")) {
            // Stopping at the last frame keeps repeated taps from piling finished timelines onto
            // the root.
            t->setLastFrameCallback([t, root = lock.root] { root->stopAction(t); });
            t->play(anim, false);
            lock.root->runAction(t);
        }
    }
}

void MainScene::setUpCodeLock(eng::Widget* panel, eng::Node* root, const std::string& sceneName) {
    panel->setTouchEnabled(true);
    // Emptied first because the loop below appends to tempPWD_ input by input. From here on the
    // shared code belongs to this panel.
    setTempPWD("");
    lockInUse_ = panel;
    std::string saved;
    if (pwdInputs_) {
        // This is the code onLockInput stored under the scene's name; below, its characters are
        // picked by child index.
        if (JSONNode* s = pwdInputs_->objectForKey(sceneName, false)) saved = s->as_string();
    }
    eng::Retained<JSONNode> script(JSONNode::parse(panel->getCustomData()));
    LockContext lock;
    lock.panel = panel;
    lock.root = root;
    lock.sceneName = sceneName;
    lock.password = room::firstString(script, "password");
    lock.kind = kindOfScript(script);
    lock.first = firstSymbol(lock.kind);

    JSONNode* effects = script->objectForKey("btneffects", false);
    JSONNode* anims = script->objectForKey("btnanims", false);
    const std::size_t effectCount = effects ? effects->size() : 0;
    const std::size_t animCount = anims ? anims->size() : 0;
    for (std::size_t i = 0; i < effectCount; ++i) eng::AudioEngine::active()->preloadEffect(listElement(effects, i));

    if (auto* confirm = room::child<eng::Widget>(panel, "code_btn_confirm")) {
        lock.hasConfirm = true;
        room::onTap(confirm, [this, lock](eng::Widget* sender) {
            // If another lock was used since, tempPWD_ holds that lock's code, and the comparison
            // below would be made with the wrong one.
            takeEnteredCode(lock);
            if (tempPWD_ == lock.password) {
                succeedLock(lock, sender);
                room::playEffect("openqita.mp3");
            } else if (lock.kind == LockKind::Seq) {
                // A wrong sequence has no shown value the player could correct, so it starts over.
                // The other kinds keep the code, since their inputs still show it.
                setTempPWD("");
            }
        });
    }
    // The confirm handler has already taken its copy of the lock, but it does not read this field;
    // the input handlers are made further down and carry the new value.
    if (lock.kind == LockKind::Char) lock.last = 'Z';

    // The lists are kept as text because the handlers outlive this call, while the script tree is
    // released at its end. Each handler parses the text again when it needs it, and "[]" stands in
    // for a missing list.
    const std::string picturesText = room::has(script, "pwdImgs") ? script->objectForKey("pwdImgs", false)->str() : "[]";
    const std::string namesText = room::has(script, "btnimagenames") ? script->objectForKey("btnimagenames", false)->str() : "[]";
    const std::string countsText = room::has(script, "btnimagecount") ? script->objectForKey("btnimagecount", false)->str() : "[]";
    eng::Retained<JSONNode> pictures(JSONNode::parse(picturesText));
    eng::Retained<JSONNode> names(JSONNode::parse(namesText));

    if (lock.kind == LockKind::Replace) {
        // A tile still waiting in another lock is let go, or it would stay disabled for good.
        if (auto* waiting = dynamic_cast<eng::Widget*>(getOnSelectButton())) waiting->setEnabled(true);
        setOnSelectButton(nullptr);
    }
    std::vector<eng::Retained<eng::Node>> kids(panel->getChildren().begin(), panel->getChildren().end());
    // The index k counts every child, skipped ones included, and also serves as the input's
    // position in the code. The two agree as long as the inputs come before any other child of the
    // panel.
    for (std::size_t k = 0; k < kids.size(); ++k) {
        eng::Node* input = kids[k];
        if (input->getName() == "code_btn_confirm" || !accepts(lock.kind, input)) continue;
        // Sounds and animations repeat when there are fewer of them than children: with two
        // sounds, children 0 to 4 get sounds 0, 1, 0, 1, 0.
        const std::string sound = effectCount ? listElement(effects, k % effectCount) : std::string();
        const std::string anim = animCount ? listElement(anims, k % animCount) : std::string();
        const bool hasSaved = k < saved.size();
        auto* widget = dynamic_cast<eng::Widget*>(input);
        switch (lock.kind) {
            case LockKind::Num:
            case LockKind::Char: {
                // A saved code shorter than the number of inputs fills the first ones, and the
                // rest start from the lock's first symbol.
                const char c = hasSaved ? saved[k] : lock.first;
                static_cast<eng::Text*>(input)->setString(std::string(1, c));
                tempPWD_ += c;
                break;
            }
            case LockKind::Img: {
                // The saved character is a hexadecimal digit, so 'a' selects element 10 of the
                // picture list.
                const int v = hasSaved ? hexValue(saved[k]) : 0;
                input->setUserInt(v);
                showInputPicture(input, listElement(pictures, static_cast<std::size_t>(v)));
                tempPWD_ += hexDigit(v);
                break;
            }
            case LockKind::ImgBtn: {
                const int v = hasSaved ? hexValue(saved[k]) : 0;
                input->setUserInt(v);
                static_cast<eng::ImageView*>(input)->loadTexture(
                    "img/items/" + room::formatPicture(listElement(names, k), v), eng::PictureOrigin::Frame);
                tempPWD_ += hexDigit(v);
                break;
            }
            case LockKind::Replace:
                // The tag is the tile's current place and the user value is the place it started
                // from. They are equal here, so four tiles begin with the code "0123"; swaps later
                // exchange the tags alone.
                input->setTag(static_cast<int>(k));
                input->setUserInt(static_cast<std::intptr_t>(k));
                tempPWD_ += hexDigit(static_cast<long long>(k));
                break;
            case LockKind::Seq:
                // A sequence starts empty, so nothing is appended to the code; the value is what a
                // tap on this input will add.
                input->setUserInt(static_cast<std::intptr_t>(k));
                break;
        }
        if (!widget) continue;
        widget->setTouchEnabled(true);
        // The handler owns copies of the lock and the texts, since the locals of this call are
        // gone by the time of a tap.
        room::onTap(widget, [this, lock, k, sound, anim, picturesText, namesText, countsText](eng::Widget* sender) {
            lockFeedback(lock, sound, anim);
            onLockInput(lock, k, sender, picturesText, namesText, countsText);
        });
    }
}

namespace {

// What a lock's inputs show, as its entered code.
std::string shownCode(eng::Widget* panel, LockKind kind, char first) {
    std::string code;
    std::vector<eng::Node*> tiles;
    const auto& kids = panel->getChildren();
    for (std::size_t k = 0; k < kids.size(); ++k) {
        eng::Node* input = kids[k];
        if (input->getName() == "code_btn_confirm" || !accepts(kind, input)) continue;
        switch (kind) {
            case LockKind::Num:
            case LockKind::Char: {
                const std::string shown = static_cast<eng::Text*>(input)->getString();
                // An empty text counts as the first symbol, as it does in onLockInput, so that the
                // input still fills its position.
                code += shown.empty() ? first : shown[0];
                break;
            }
            case LockKind::Img:
            case LockKind::ImgBtn: code += hexDigit(input->getUserInt()); break;
            case LockKind::Replace:
                // This only reserves a character for the tile; the loop below writes the real
                // values once the code has its full length.
                code += hexDigit(static_cast<long long>(k));
                tiles.push_back(input);
                break;
            case LockKind::Seq: break;  // a sequence begun on another lock is simply begun again
        }
    }
    // A tile's place in the code is its tag, its value the place it started from.
    for (eng::Node* t : tiles) {
        const int tag = t->getTag();
        // Three tiles with the outer two swapped have tags 2, 1, 0 and values 0, 1, 2, so the
        // reserved "012" becomes "210". A tag outside the code is ignored.
        if (tag >= 0 && static_cast<std::size_t>(tag) < code.size()) code.replace(tag, 1, hexDigit(t->getUserInt()));
    }
    return code;
}

}  // namespace

// Without this, the room's keypad would go on from the digits of a close-up's lock opened over it (or of
// the wheel board) until the player left the room.
void MainScene::takeEnteredCode(const LockContext& lock) {
    // For the lock already in use tempPWD_ is up to date and must be left alone: a sequence exists
    // nowhere else, and rebuilding it would give an empty code.
    if (lockInUse_ == lock.panel) return;
    lockInUse_ = lock.panel;
    setTempPWD(shownCode(lock.panel, lock.kind, lock.first));
}

// Reads a lock's code without making it the lock in use, so tempPWD_ and lockInUse_ stay as they
// are. A null panel gives the current tempPWD_.
std::string MainScene::enteredCodeOf(eng::Widget* lockPanel) const {
    if (!lockPanel || lockInUse_ == lockPanel) return tempPWD_;
    eng::Retained<JSONNode> script(JSONNode::parse(lockPanel->getCustomData()));
    const LockKind kind = kindOfScript(script);
    return shownCode(lockPanel, kind, firstSymbol(kind));
}

void MainScene::onLockInput(const LockContext& lock, std::size_t k, eng::Widget* input, const std::string& picturesText,
                            const std::string& namesText, const std::string& countsText) {
    // This has to come before the cases below, which edit tempPWD_ and would otherwise change the
    // code of the lock used before.
    takeEnteredCode(lock);
    auto setPosition = [this, &lock, k](const std::string& digit) {
        std::string code = tempPWD_;
        // With the code "000", k = 1 and the digit "4", the result is "040". A position past the
        // end leaves the code unchanged.
        if (k < code.size()) code.replace(k, 1, digit);
        setTempPWD(code);
        if (pwdInputs_) {
            // Stored under the scene's name, where setUpCodeLock looks for it when the scene is
            // built again. Swaps and sequences do not pass through here.
            JSONNode* entry = JSONNode::node(true, code);
            entry->setName(lock.sceneName);
            pwdInputs_->push(entry);
        }
    };
    auto check = [this, &lock] {
        if (!lock.hasConfirm && tempPWD_ == lock.password) succeedLock(lock, lock.panel);
    };
    switch (lock.kind) {
        case LockKind::Num:
        case LockKind::Char: {
            auto* text = static_cast<eng::Text*>(input);
            const std::string shown = text->getString();
            char c = shown.empty() ? lock.first : shown[0];
            // The last symbol wraps round, so '9' is followed by '0' and 'Z' by 'A'; a character
            // above the range also returns to the first symbol.
            c = (c < lock.last) ? static_cast<char>(c + 1) : lock.first;
            text->setString(std::string(1, c));
            setPosition(std::string(1, c));
            check();
            break;
        }
        case LockKind::Img: {
            eng::Retained<JSONNode> pictures(JSONNode::parse(picturesText));
            const std::size_t n = pictures->size();
            // With three pictures the value 2 is followed by 0. An empty list would mean a
            // division by zero, so the value then just counts up.
            const long long next = n ? (input->getUserInt() + 1) % static_cast<long long>(n) : input->getUserInt() + 1;
            showInputPicture(input, listElement(pictures, static_cast<std::size_t>(next)));
            input->setUserInt(static_cast<std::intptr_t>(next));
            setPosition(hexDigit(next));
            check();
            break;
        }
        case LockKind::ImgBtn: {
            eng::Retained<JSONNode> names(JSONNode::parse(namesText));
            eng::Retained<JSONNode> counts(JSONNode::parse(countsText));
            JSONNode* countNode = counts->objectAt(static_cast<unsigned>(k), false);
            // Each input has its own number of pictures, found by child index; a missing count is
            // 0 and turns the wrap-round off.
            const long long n = countNode ? countNode->as_int() : 0;
            const long long next = n ? (input->getUserInt() + 1) % n : input->getUserInt() + 1;
            static_cast<eng::ImageView*>(input)->loadTexture("img/items/" + room::formatPicture(listElement(names, k), next),
                                                             eng::PictureOrigin::Frame);
            input->setUserInt(static_cast<std::intptr_t>(next));
            setPosition(hexDigit(next));
            check();
            break;
        }
        case LockKind::Replace: {
            auto* tapped = static_cast<eng::Button*>(input);
            auto* selected = dynamic_cast<eng::Button*>(getOnSelectButton());
            // A tile of another lock (or one whose close-up was closed) cannot be swapped with this one:
            // the tap starts a new selection there.
            if (selected && selected->getParent() != tapped->getParent()) {
                selected->setEnabled(true);
                selected = nullptr;
            }
            if (!selected) {
                setOnSelectButton(tapped);
                // The first tile of a pair is disabled while it waits, so that a second tap on it
                // cannot swap it with itself.
                tapped->setEnabled(false);
                break;
            }
            const int sTag = selected->getTag(), tTag = tapped->getTag();
            // Only the places change hands; each tile keeps its value. With "0123" and the tiles
            // at places 0 and 2, position 0 receives 2 and position 2 receives 0, which gives
            // "2103".
            selected->setTag(tTag);
            tapped->setTag(sTag);
            std::string code = tempPWD_;
            if (sTag >= 0 && static_cast<std::size_t>(sTag) < code.size()) code.replace(sTag, 1, hexDigit(tapped->getUserInt()));
            if (tTag >= 0 && static_cast<std::size_t>(tTag) < code.size()) code.replace(tTag, 1, hexDigit(selected->getUserInt()));
            setTempPWD(code);
            selected->setEnabled(true);
            // Both positions are read before either move starts, since each tile travels to the
            // place the other one leaves.
            const eng::Vec2 sPos = selected->getPosition(), tPos = tapped->getPosition();
            selected->runAction(eng::MoveTo::create(0.5f, tPos));
            // The comparison waits for the end of the slide, so the lock's script does not start
            // while the tiles are still moving.
            tapped->runAction(eng::Sequence::create({eng::MoveTo::create(0.5f, sPos), eng::CallFunc::create([this, lock] {
                setOnSelectButton(nullptr);
                if (!lock.hasConfirm && tempPWD_ == lock.password) succeedLock(lock, lock.panel);
            })}));
            break;
        }
        case LockKind::Seq: {
            // The index is added in decimal, so the password lists the child indices in the order
            // of the taps: "201" means child 2, then 0, then 1.
            setTempPWD(tempPWD_ + std::to_string(input->getUserInt()));
            if (!lock.hasConfirm) {
                // For the password "201" the taps 2, 0, 1 build "2", "20" and "201", and the last
                // one opens the lock. After "20" a tap on 2 gives "202", which the password does
                // not contain, so the sequence is cleared.
                if (lock.password.find(tempPWD_) == std::string::npos) setTempPWD("");
                else if (tempPWD_ == lock.password) succeedLock(lock, lock.panel);
            }
            break;
        }
    }
}
