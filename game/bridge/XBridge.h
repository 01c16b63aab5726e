// XBridge: the game's calls into the Java host (advertisements, review, more games, product page, mail)
// and the callbacks the host sends back.
//
// Every call goes through the engine's Java bridge service: a static method is looked up by class path,
// name and JNI signature and called; when the look-up fails the call is skipped silently. The host's
// callbacks may arrive on any thread: the end-of-advertisement reports only hand the stored completion to
// the main thread (it runs there, once), and the video-ready report sets a flag.
#pragma once

#include <functional>
#include <string>

#include "game/bridge/JavaClasses.h"

class XBridge {
public:
    using Completion = std::function<void()>;

    // The Java class the calls go to (JavaClasses.h names them all).
    static constexpr const char* kAdsClass = javaclass::kAds;

    // Stores the completion (replacing an earlier one that never ran) and asks for a rewarded video.
    // False, with nothing stored, when the host has no video method.
    static bool showMoviewAD(Completion completion);
    // The same for an interstitial.
    static bool showScreenAD(Completion completion);
    static bool isVideoADReay();
    // Sends the analytics event "review" (label "showReview"), then opens the store's review page.
    static void showReview();
    static void popProductViewController(const std::string& appId);
    static void showMoreGame();
    static void sendMail();
    // x, y: top-left corner in screen coordinates (origin top left); each value truncated toward zero.
    static void showNativeAD(float x, float y, float width, float height);
    static void hideNativeAD();
    static void downloadMoreApp(const std::string& path);
    static void copyResourcesToDocument(const std::string& from, const std::string& to);
    static void showOrHideCenterAD(bool show);

    // ---- callbacks from the Java host (any thread) ----
    static void setVideoIsReady(bool ready);
    static void onVideoADFinished();
    static void onScreenADFinished();

    // Forgets pending completions and readiness (tests).
    static void resetForTests();
};
