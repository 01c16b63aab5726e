// Code locks of every kind: what each input shows and adds to the entered code, when the lock opens and
// what it then runs, the confirm button, locks that remember their input, and the music ducking.
#include <gtest/gtest.h>

#include "engine/services/AudioEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/room/RoomFixture.h"

namespace roomtest {
namespace {

using CodeLockTest = RoomTest;

// Input k of a lock, 100 apart along the panel.
SceneNode textInput(int k) { return text("in" + std::to_string(k), "?").areaSize(80, 80).pos(60 + 100 * k, 100); }
SceneNode imageInput(int k) { return image("in" + std::to_string(k)).pos(60 + 100 * k, 100); }
SceneNode tile(int k) { return button("in" + std::to_string(k)).pos(60 + 100 * k, 100); }
SceneNode confirm() { return button("code_btn_confirm").pos(500, 40).size(60, 40); }

// A close-up "lock" holding a lock with that script and inputs, over an empty room.
template <class... C>
MainScene* openLock(RoomTest& t, const std::string& script, const C&... inputs) {
    // The panel carries the script and takes the inputs as children in argument order. Its name
    // matters: tests look up "code_panel", and the saved state of a lock names it too.
    SceneNode lock = panel("code_panel", 550, 200).pos(100, 300).script(script);
    (lock.add(inputs), ...);
    // Both room files have to exist before the scene starts and before popNode looks for "lock",
    // so they are written first.
    t.writeRoom("s00", clickPanel());
    t.writeRoom("lock", lock);
    // An episode that is already running is reused, so a test may set up the store and restart
    // before it calls this without losing that state.
    MainScene* s = t.episode() ? t.episode() : t.start();
    s->popNode("lock");
    return s;
}

// Reads the text of input k. The cast is unchecked, so input k must have been built with
// textInput.
std::string shown(RoomTest& t, int k) {
    return static_cast<eng::Text*>(t.find("in" + std::to_string(k)))->getString();
}
// Gives the full picture path, "img/items/p0.png" where the lock's script says "p0.png". The cast
// is unchecked and fits an imageInput; an input that is a panel has to be read through its
// background image instead.
std::string picture(RoomTest& t, int k) {
    return static_cast<eng::ImageView*>(t.find("in" + std::to_string(k)))->getPictureName();
}
void tapInput(RoomTest& t, int k, int times = 1) {
    for (int i = 0; i < times; ++i) t.tap("in" + std::to_string(k));
}

// Three taps on the middle input turn "000" into "030", so the neighbours don't carry. Seven more
// make ten taps on it, which brings it back to 0. The saved input is keyed by the name of the
// close-up, "lock", and the password "999" is out of reach of these taps.
TEST_F(CodeLockTest, DigitLockStartsAtZeroAndCountsEachInputOnItsOwn) {
    MainScene* s = openLock(*this, R"({"password":["999"]})", textInput(0), textInput(1), textInput(2));
    EXPECT_EQ(shown(*this, 0) + shown(*this, 1) + shown(*this, 2), "000");
    EXPECT_EQ(s->getTempPWD(), "000");
    tapInput(*this, 1, 3);
    EXPECT_EQ(shown(*this, 1), "3");
    EXPECT_EQ(s->getTempPWD(), "030");
    EXPECT_EQ(s->getPwdInputs()->str(), R"({"lock":"030"})");
    tapInput(*this, 1, 7);
    EXPECT_EQ(s->getTempPWD(), "000") << "after 9 comes 0";
}

// 25 taps lead from A to Z and the 26th back to A. The second input stays at A, so the password
// "QQ" can't turn up on the way and open the lock.
TEST_F(CodeLockTest, LetterLockWrapsFromZToA) {
    MainScene* s = openLock(*this, R"({"password":["QQ"],"pwdtype":"char"})", textInput(0), textInput(1));
    EXPECT_EQ(s->getTempPWD(), "AA");
    tapInput(*this, 0, 25);
    EXPECT_EQ(shown(*this, 0), "Z");
    tapInput(*this, 0);
    EXPECT_EQ(shown(*this, 0), "A");
    EXPECT_EQ(s->getTempPWD(), "AA");
}

// The kind "dial" falls back to digits: the input starts at "0", one tap makes "1", and that
// equals the password. The entry "opened" from params shows that the fallback lock also opens like
// a digit lock.
TEST_F(CodeLockTest, UnknownKindIsADigitLock) {
    MainScene* s = openLock(*this, R"({"password":["1"],"pwdtype":"dial","params":["opened"]})", textInput(0));
    EXPECT_EQ(shown(*this, 0), "0");
    tapInput(*this, 0);
    EXPECT_EQ(s->getTempPWD(), "1");
    EXPECT_EQ(s->getHadRequires()->str(), R"(["opened"])");
}

// The first input already shows the 0 of "02", so two taps on the second one are enough: "01"
// leaves the lock shut and "02" opens it. With "dis" set, the panel stops taking touches and the
// sender is hidden, which is saved under the close-up's name and the node's name.
TEST_F(CodeLockTest, LockWithoutConfirmOpensOnTheTapThatCompletesTheCode) {
    MainScene* s = openLock(*this, R"({"password":["02"],"params":["opened"],"dis":true})", textInput(0), textInput(1));
    // Reading the events also empties the record, so the count of one below covers just what the
    // two taps cause.
    analyticsEvents();
    tapInput(*this, 1);
    EXPECT_EQ(s->getHadRequires()->str(), "[]");
    tapInput(*this, 1);
    EXPECT_EQ(s->getHadRequires()->str(), R"(["opened"])");
    auto* panel = static_cast<eng::Widget*>(find("code_panel"));
    EXPECT_FALSE(panel->isTouchEnabled());
    EXPECT_FALSE(panel->isVisible()) << "the sender of an input tap is the panel";
    EXPECT_EQ(saved("storedSceneInfosString"), R"({"lock":{"code_panel":false}})");
    auto events = analyticsEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "code_finished");
    EXPECT_EQ(events[0].params, (eng::AnalyticsParams{{"label", "lock"}}));
}

// The first tap enters the right code "1", yet nothing opens without the confirm button. The
// second makes "2", which the confirm tap rejects but leaves in place. Nine more taps go from 2
// through 9 and 0 back to 1, and now the confirm tap opens the lock.
TEST_F(CodeLockTest, ConfirmButtonOpensOnlyARightCode) {
    MainScene* s = openLock(*this, R"({"password":["1"],"params":["opened"],"dis":true})", textInput(0), confirm());
    effects();
    tapInput(*this, 0);
    EXPECT_EQ(s->getHadRequires()->str(), "[]") << "a right code waits for the confirm tap";
    tapInput(*this, 0);
    tap("code_btn_confirm");
    EXPECT_EQ(s->getHadRequires()->str(), "[]");
    EXPECT_EQ(s->getTempPWD(), "2") << "a wrong code stays entered";
    tapInput(*this, 0, 9);
    // Drops the sounds of the taps and of the failed confirm, so that the list below holds the
    // opening sound alone.
    effects();
    tap("code_btn_confirm");
    EXPECT_EQ(s->getHadRequires()->str(), R"(["opened"])");
    EXPECT_EQ(effects(), (std::vector<std::string>{"openqita.mp3"}));
    EXPECT_FALSE(find("code_btn_confirm")->isVisible()) << "the sender is the confirm button";
    EXPECT_TRUE(find("code_panel")->isVisible());
}

// The two inputs are of different widget types: an image view, whose picture changes, and a panel,
// whose background changes. A picture's index in pwdImgs is its digit, so p2.png on the first and
// p1.png on the second give "21". The script has no params, so reaching the password adds nothing
// to the requirements.
TEST_F(CodeLockTest, PictureLockCyclesItsPicturesAndIsRestoredWhenReopened) {
    loadFrames({"img/items/p0.png", "img/items/p1.png", "img/items/p2.png"});
    const char* script = R"({"password":["21"],"pwdtype":"img","pwdImgs":["p0.png","p1.png","p2.png"]})";
    MainScene* s = openLock(*this, script, imageInput(0), panel("in1", 80, 80).pos(160, 60));
    EXPECT_EQ(picture(*this, 0), "img/items/p0.png");
    std::vector<std::string> cycle;
    for (int i = 0; i < 3; ++i) {
        tapInput(*this, 0);
        cycle.push_back(picture(*this, 0));
    }
    EXPECT_EQ(cycle, (std::vector<std::string>{"img/items/p1.png", "img/items/p2.png", "img/items/p0.png"}));
    // The cycle above ended on p0.png, so two taps lead to p2.png, digit 2.
    tapInput(*this, 0, 2);
    EXPECT_EQ(s->getTempPWD(), "20");
    tapInput(*this, 1);
    EXPECT_EQ(static_cast<eng::Panel*>(find("in1"))->getBackgroundImageName(), "img/items/p1.png");
    EXPECT_EQ(s->getHadRequires()->str(), "[]");

    // Half entered, closed and opened again: the same pictures and the same code.
    s->topmostScene().first->removeFromParent();
    // The entered code lives in the scene and outlasts the close-up. Emptying it here means that
    // the "21" found after reopening must have come from the saved inputs.
    s->setTempPWD("");
    s->popNode("lock");
    EXPECT_EQ(s->getTempPWD(), "21");
    EXPECT_EQ(picture(*this, 0), "img/items/p2.png");
}

// Each input has its own name pattern and its own count. The pattern gets the current number:
// "b1_%02d.png" gives b1_03.png after three taps and b1_17.png after seventeen. A count of 2 takes
// the first input from 0 to 1 and back to 0, hence "03" once the second input stands at 3.
TEST_F(CodeLockTest, PictureButtonLockFormatsItsNamesAndCountsWithoutWrapWhenTheCountIsZero) {
    // Frames are loaded just for the names checked below. The second input also passes through
    // numbers such as 1 and 2, for which no frame is loaded, and must go on counting.
    loadFrames({"img/items/b0_0.png", "img/items/b0_1.png", "img/items/b1_03.png", "img/items/b1_17.png"});
    const char* script =
        R"({"password":["99"],"pwdtype":"imgbtn","btnimagenames":["b0_%d.png","b1_%02d.png"],"btnimagecount":[2,0]})";
    MainScene* s = openLock(*this, script, imageInput(0), imageInput(1));
    EXPECT_EQ(picture(*this, 0), "img/items/b0_0.png");
    tapInput(*this, 0);
    EXPECT_EQ(picture(*this, 0), "img/items/b0_1.png");
    tapInput(*this, 0);
    EXPECT_EQ(picture(*this, 0), "img/items/b0_0.png") << "two pictures, then round again";
    tapInput(*this, 1, 3);
    EXPECT_EQ(picture(*this, 1), "img/items/b1_03.png");
    EXPECT_EQ(s->getTempPWD(), "03");
    tapInput(*this, 1, 14);
    EXPECT_EQ(picture(*this, 1), "img/items/b1_17.png") << "a count of 0 never wraps";
}

// Tiles start as "012", and swapping the outer two gives "210". The code changes with the second
// tap, but the password takes effect only after the movement, so the test checks both moments. At
// the end no tile may remain selected.
TEST_F(CodeLockTest, TileLockSwapsTwoTilesAndOpensWhenTheMoveHasEnded) {
    MainScene* s = openLock(*this, R"({"password":["210"],"pwdtype":"replace","params":["opened"]})", tile(0), tile(1),
                            tile(2));
    EXPECT_EQ(s->getTempPWD(), "012");
    eng::Node* t0 = find("in0");
    eng::Node* t2 = find("in2");
    // Taken before the first tap, because the swap changes both positions and the check afterwards
    // needs the old ones crosswise.
    const eng::Vec2 p0 = t0->getPosition(), p2 = t2->getPosition();
    tap(t0);
    EXPECT_FALSE(static_cast<eng::Button*>(t0)->isEnabled()) << "the first tile waits, disabled";
    tap(t2);
    EXPECT_EQ(s->getTempPWD(), "210");
    EXPECT_TRUE(static_cast<eng::Button*>(t0)->isEnabled());
    EXPECT_EQ(s->getHadRequires()->str(), "[]") << "not before the tiles have moved";
    advance(0.5);
    EXPECT_EQ(t0->getPosition(), p2);
    EXPECT_EQ(t2->getPosition(), p0);
    EXPECT_EQ(s->getOnSelectButton(), nullptr);
    EXPECT_EQ(s->getHadRequires()->str(), R"(["opened"])");
}

// A tile selected in a close-up's lock, then the close-up closed and freed: a tap on a tile of another
// lock (here the room's) selects that tile; it neither swaps across the two locks nor touches the freed
// tile. The room's lock then works as usual. A tile left waiting when another lock opens is enabled again.
TEST_F(CodeLockTest, TileSelectedInAClosedCloseUpGivesWayToATileOfAnotherLock) {
    // The room's lock sits 600 units above the close-up's and each is 200 high, so the two don't
    // overlap. Its tiles are named r0 and r1 to keep them apart from in0 and in1 when looked up by
    // name.
    SceneNode roomLock = panel("code_panel", 550, 200).pos(100, 900).script(R"({"password":["10"],"pwdtype":"replace","params":["room lock"]})");
    roomLock.add(button("r0").pos(60, 100), button("r1").pos(160, 100));
    writeRoom("s00", clickPanel().size(750, 200), roomLock);
    SceneNode lock = panel("code_panel", 550, 200).pos(100, 300).script(R"({"password":["10"],"pwdtype":"replace"})");
    lock.add(tile(0), tile(1));
    writeRoom("lock", lock);
    MainScene* s = start();
    auto* r0 = static_cast<eng::Button*>(find("r0"));
    tap(r0);
    s->popNode("lock");
    EXPECT_TRUE(r0->isEnabled()) << "opening another lock lets the waiting tile go";
    tap("in0");
    // Makes sure a tile of the close-up really is selected; otherwise freeing the close-up would
    // prove nothing about a selection left behind.
    ASSERT_NE(s->getOnSelectButton(), nullptr);
    s->topmostScene().first->removeFromParent();  // the close-up's close button
    frames(2);                                    // its tree is released with the frame

    tap(r0);
    EXPECT_EQ(s->getOnSelectButton(), r0) << "a tile of another lock starts a new selection";
    EXPECT_FALSE(r0->isEnabled());
    // r0 and r1 belong to the same lock, so this second tap swaps them. The code goes from "01" to
    // "10", which is the password, and the lock opens when the move ends.
    tap("r1");
    advance(0.6);
    EXPECT_EQ(s->getOnSelectButton(), nullptr);
    EXPECT_EQ(s->getHadRequires()->str(), R"(["room lock"])");
}

// Every lock shares one entered code. A close-up's lock used over the room's and closed again must not
// leave its digits behind: the room's lock goes on from what its own inputs show.
TEST_F(CodeLockTest, RoomLockAfterACloseUpsLockGoesOnFromItsOwnInputs) {
    // One kind of room lock per case. The taps have to complete the password starting from the
    // code in the field "shown", not from the "300" which the close-up leaves in the shared code.
    struct Case {
        const char* what;
        const char* script;
        std::vector<SceneNode> inputs;
        std::vector<std::string> taps;
        const char* shown;  // the code the room's lock goes on from
        const char* saved;  // what the room's lock leaves for a later visit
    };
    const Case cases[] = {
        {"digits", R"({"password":["12"],"params":["room lock"]})",
         {text("r0", "?").areaSize(80, 80).pos(60, 100), text("r1", "?").areaSize(80, 80).pos(160, 100)},
         {"r0", "r1", "r1"}, "00", R"({"lock":"300","s00":"12"})"},
        {"sequence", R"({"password":["10"],"pwdtype":"seq","params":["room lock"]})",
         {button("r0").pos(60, 100), button("r1").pos(160, 100)}, {"r1", "r0"}, "", R"({"lock":"300"})"},
        {"tiles", R"({"password":["10"],"pwdtype":"replace","params":["room lock"]})",
         {button("r0").pos(60, 100), button("r1").pos(160, 100)}, {"r0", "r1"}, "01", R"({"lock":"300"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the store, since inputs saved by the preceding case would otherwise be restored
        // and change the starting code.
        freshStore();
        SceneNode roomLock = panel("code_panel", 550, 200).pos(100, 900).script(c.script);
        for (const auto& in : c.inputs) roomLock.add(in);
        writeRoom("s00", clickPanel().size(750, 200), roomLock);
        SceneNode lock = panel("code_panel", 550, 200).pos(100, 300).script(R"({"password":["999"]})");
        lock.add(textInput(0), textInput(1), textInput(2));
        writeRoom("lock", lock);
        MainScene* s = restart();
        s->popNode("lock");
        tapInput(*this, 0, 3);
        // Confirms that the shared code really holds the close-up's digits before it closes.
        // Without this the test could pass with nothing to clean up.
        ASSERT_EQ(s->getTempPWD(), "300");
        s->topmostScene().first->removeFromParent();
        frames(2);
        // what the content solver works a lock's taps out from
        auto* roomPanel = dynamic_cast<eng::Widget*>(s->topmostScene().first->findByName("code_panel"));
        ASSERT_NE(roomPanel, nullptr);
        EXPECT_EQ(s->enteredCodeOf(roomPanel), c.shown);

        // Digits: one tap on r0 and two on r1 turn "00" into "12". Sequence: r1 then r0 appends 1
        // and 0 to the empty code. Tiles: the swap turns "01" into "10".
        for (const auto& name : c.taps) tap(name);
        // The tile case needs this time for its move to end before the lock opens; the other two
        // kinds simply wait it out.
        advance(0.6);
        EXPECT_EQ(s->getHadRequires()->str(), R"(["room lock"])");
        // Just the digit lock leaves an entry for "s00". Sequence and tile locks save no input, so
        // their cases show nothing but the close-up's "300".
        EXPECT_EQ(s->getPwdInputs()->str(), c.saved);
    }
}

// After the swap the code is "10", but reopening starts from "01" again and no input was saved.
// The password "99" can't be formed from tiles 0 and 1, so the lock stays closed throughout.
TEST_F(CodeLockTest, TileLockAlwaysStartsInChildOrder) {
    MainScene* s = openLock(*this, R"({"password":["99"],"pwdtype":"replace"})", tile(0), tile(1));
    tap("in0");
    tap("in1");
    advance(0.6);
    EXPECT_EQ(s->getTempPWD(), "10");
    s->topmostScene().first->removeFromParent();
    s->popNode("lock");
    EXPECT_EQ(s->getTempPWD(), "01");
    EXPECT_EQ(s->getPwdInputs()->str(), "{}");
}

// Each press appends the tile's number, and the entry survives as long as it occurs in the
// password. "20" is part of "2012" and stays; "200" is not, so the whole entry is dropped,
// including the press that broke it. A fresh 2, 0, 1, 2 is then needed to open.
TEST_F(CodeLockTest, SequenceLockOpensOnTheRightOrderAndForgetsAWrongStart) {
    MainScene* s = openLock(*this, R"({"password":["2012"],"pwdtype":"seq","params":["opened"]})", tile(0), tile(1),
                            tile(2));
    EXPECT_EQ(s->getTempPWD(), "");
    tapInput(*this, 2);
    tapInput(*this, 0);
    EXPECT_EQ(s->getTempPWD(), "20");
    tapInput(*this, 0);
    EXPECT_EQ(s->getTempPWD(), "") << "\"200\" occurs nowhere in the password";
    for (int k : {2, 0, 1}) tapInput(*this, k);
    EXPECT_EQ(s->getHadRequires()->str(), "[]");
    tapInput(*this, 2);
    EXPECT_EQ(s->getHadRequires()->str(), R"(["opened"])");
}

// The entry "00" isn't part of "10" and would be dropped at the second press in a lock without a
// confirm button. Here it stays until the confirm tap, which clears it. A digit lock behaves
// differently and keeps a wrong code.
TEST_F(CodeLockTest, SequenceLockWithConfirmClearsAWrongEntry) {
    MainScene* s = openLock(*this, R"({"password":["10"],"pwdtype":"seq","params":["opened"]})", tile(0), tile(1),
                            confirm());
    tapInput(*this, 0);
    tapInput(*this, 0);
    EXPECT_EQ(s->getTempPWD(), "00") << "with a confirm button nothing is checked per press";
    tap("code_btn_confirm");
    EXPECT_EQ(s->getTempPWD(), "");
    tapInput(*this, 1);
    tapInput(*this, 0);
    tap("code_btn_confirm");
    EXPECT_EQ(s->getHadRequires()->str(), R"(["opened"])");
}

// With no password to match, three presses leave the entry empty and params are not granted.
TEST_F(CodeLockTest, LockWithoutPasswordNeverOpens) {
    MainScene* s = openLock(*this, R"({"pwdtype":"seq","params":["opened"]})", tile(0));
    tapInput(*this, 0, 3);
    EXPECT_EQ(s->getTempPWD(), "");
    EXPECT_EQ(s->getHadRequires()->str(), "[]");
}

// Effects in btneffects go by input, so input 1 plays bell1.wav, and opening the lock preloads
// both. The first sound lowers the music to 0.01 and schedules its restore. A second sound while
// the music is still low leaves that schedule alone.
TEST_F(CodeLockTest, InputSoundsDuckTheMusicForTenSecondsFromTheFirst) {
    openLock(*this, R"({"password":["99"],"btneffects":["bell0.wav","bell1.wav"]})", textInput(0), textInput(1));
    auto& audio = *eng::AudioEngine::active();
    std::vector<std::string> preloaded;
    for (const auto& e : audioEvents())
        if (e.kind == eng::AudioEvent::Kind::PreloadEffect) preloaded.push_back(e.file);
    EXPECT_EQ(preloaded, (std::vector<std::string>{"bell0.wav", "bell1.wav"}));
    tapInput(*this, 1);
    EXPECT_EQ(effects(), (std::vector<std::string>{"bell1.wav"}));
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.01f);
    advance(4.0);
    tapInput(*this, 0);
    EXPECT_EQ(effects(), (std::vector<std::string>{"bell0.wav"}));
    frames(178);  // 9.97 s after the first sound
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.01f) << "the second sound does not extend the ducking";
    EXPECT_NE(episode()->getActionByTag(9090), nullptr);
    // This frame crosses the ten seconds, so the restore runs. The action with tag 9090 is the
    // pending restore: it exists while the music is low and is gone afterwards.
    frames(1);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f);
    EXPECT_EQ(episode()->getActionByTag(9090), nullptr);
}

// Here the music is back at full volume when the second sound comes, so it is lowered anew and a
// new ten seconds begin. The first restore was due at 10 s and the second is due at 14 s; the
// checks at 11 s and 14 s tell them apart.
TEST_F(CodeLockTest, DuckingAgainReplacesThePendingRestore) {
    openLock(*this, R"({"password":["99"],"btneffects":["bell0.wav"]})", textInput(0));
    auto& audio = *eng::AudioEngine::active();
    tapInput(*this, 0);
    advance(4.0);
    audio.setMusicVolume(1.0f);  // a close-up's close button restores the music meanwhile
    tapInput(*this, 0);          // ducks again, 4 s after the first
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.01f);
    advance(7.0);  // 11 s after the first sound: its restore was cancelled
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.01f);
    advance(3.0);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f);
}

// Without btneffects a default sound plays and the music keeps its volume. With music off the
// named sound plays without lowering anything, and with effects off there is neither sound nor
// ducking.
TEST_F(CodeLockTest, InputFeedbackWithoutSoundNamesAndWithTheSwitches) {
    struct Case {
        const char* what;
        const char* script;
        bool sound, music;
        std::vector<std::string> played;
        float volume;
    };
    const Case cases[] = {
        {"no btneffects", R"({"password":["9"]})", true, true, {"code_panel.mp3"}, 1.0f},
        {"music off: no ducking", R"({"password":["9"],"btneffects":["b.wav"]})", true, false, {"b.wav"}, 1.0f},
        {"effects off: silence", R"({"password":["9"],"btneffects":["b.wav"]})", false, true, {}, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshStore();
        // The switches go into the emptied store before the restart, so the new scene runs with
        // them. openLock then finds that episode and reuses it.
        store().setBool("soundEnable", c.sound);
        store().setBool("BGMEnable", c.music);
        restart();
        openLock(*this, c.script, textInput(0));
        effects();
        tapInput(*this, 0);
        EXPECT_EQ(effects(), c.played);
        EXPECT_FLOAT_EQ(eng::AudioEngine::active()->musicVolume(), c.volume);
    }
}

// The tap names "spin" through btnanims, and the dial ends at 40 degrees, the end value of its
// rotation track. The dial lies outside the lock's panel, which shows that the animation belongs
// to the whole close-up.
TEST_F(CodeLockTest, InputAnimationsPlayOnTheCloseUpsTimelineAndTapsIgnoreAnimating) {
    writeRoom("s00", clickPanel());
    write("lock.csb",
          room("lock").add(sprite("dial").timelineId(1).pos(600, 900),
                           panel("code_panel", 550, 200).pos(100, 300)
                               .script(R"({"password":["1"],"btnanims":["spin"],"params":["opened"]})")
                               .add(textInput(0))),
          timeline(10, 30, {{"spin", 0, 10}}, rotationTrack(1, 10, 0, 40)));
    MainScene* s = start();
    s->popNode("lock");
    // Set before the tap to show that a running animation doesn't block a lock input: the code is
    // still taken and the lock opens.
    s->setAnimating(true);
    tapInput(*this, 0);
    EXPECT_EQ(s->getHadRequires()->str(), R"(["opened"])");
    advance(0.5);
    EXPECT_NEAR(find("dial")->getRotation(), 40, 0.01);
}

}  // namespace
}  // namespace roomtest
