// The Java host's classes that the game calls and that call the game back: the one place that names
// their class paths. The Java sources of a host must live at these paths (tests/jvm/ has the test host's).
#pragma once

namespace javaclass {

// Advertisements, review, more games, product page, mail; native: setVideoIsReady, onVideoADFinished,
// onScreenADFinished.
inline constexpr const char* kAds = "com/glimmerhold/host/Ads";
// Clipboard, SMS, e-mail and game sharing.
inline constexpr const char* kShare = "com/glimmerhold/host/Share";
// Native only: shareDone, sendPushMessage, loginDone, sendRegIdToServer.
inline constexpr const char* kShareCallback = "com/glimmerhold/host/ShareCallback";
// Review, time, network status, application and device information.
inline constexpr const char* kPlatformServices = "com/glimmerhold/host/PlatformServices";
// "des"; native: desret.
inline constexpr const char* kDesTool = "com/glimmerhold/host/DesTool";
// "sha1", "sha256".
inline constexpr const char* kShaTool = "com/glimmerhold/host/ShaTool";
// The library's own entry points for a Java host that runs the game without a window (native only).
inline constexpr const char* kGameHost = "com/glimmerhold/host/GameHost";
// Builds with tests only: the Java test host's way into the library's general interface (native only).
inline constexpr const char* kTestProbe = "com/glimmerhold/host/Probe";

}  // namespace javaclass
