// The host's share, DES and message callbacks.
#include "game/bridge/JavaCallbacks.h"

#include "game/bridge/PlatformServices.h"

namespace bridge {

void shareDone(int kind, int result) {
    if (kind != 2) return;
    // Reads the pointer once, so the null test and the call use the same delegate even if
    // shareGame replaces it meanwhile.
    TNFBShareDelegate* delegate = shareDelegate();
    if (!delegate) return;
    if (result == 1)
        delegate->onShareResultOne();
    else
        delegate->onShareResultOther();
}

// Fills the slot that des reads once its Java call returns.
void desret(const std::string& bytes) { setDesResult(bytes); }

void sendPushMessage() {}
void loginDone() {}
void sendRegIdToServer() {}

}  // namespace bridge
