// The gate ending of Halloween and NewYear2019.
#include "game/episodes/shared/GateEnding.h"

#include "game/episodes/shared/ClosingButtons.h"
#include "game/episodes/shared/EndingDialogue.h"

namespace episodes {

void bindGateEnding(MainScene& episode, eng::Node* root, const std::string& sceneName) {
    if (!root) return;
    if (sceneName == "s00_p03_over") {
        EndingDialogue dialogue;
        dialogue.panel = "s05_dialog_panel";
        dialogue.text = "s05_dialog";
        dialogue.firstLine = "info6";
        dialogue.table = "[[7,1]]";
        // The dialogue panel stays: the way out appears beside it.
        dialogue.closing = [](eng::Node* root, eng::Widget*) { showNodes(root, {"s00_p03_to_s05", "s00_p03_open"}); };
        playEndingDialogue(episode, root, sceneName, dialogue);
    } else if (sceneName == "s05") {
        markFinished(episode);
        showClosingButtonsLater(episode, root);
    }
}

}  // namespace episodes
