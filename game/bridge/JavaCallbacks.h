// What the Java host calls back into the game, beyond the advertisement reports of XBridge: the result of
// a share, the DES tool's answer, and messages the game accepts and ignores. A host's native methods
// (hosts/jvm) forward here; any thread may call.
#pragma once

#include <string>

namespace bridge {

// Kind 2 with a delegate set: result 1 calls onShareResultOne, any other result onShareResultOther, on
// the calling thread. Anything else is ignored.
void shareDone(int kind, int result);
// The DES tool's result bytes; it calls this inside the "des" call, on the same thread.
void desret(const std::string& bytes);
// Accepted and ignored.
void sendPushMessage();
void loginDone();
void sendRegIdToServer();

}  // namespace bridge
