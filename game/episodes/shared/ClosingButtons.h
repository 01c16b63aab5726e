// The end of an episode: its play state "finished", and the closing scene's buttons: "btn_review" opens the store's review page and "btn_moregame" the list of
// more games, through the platform bridge.
#pragma once

#include <initializer_list>

#include "engine/scene/Node.h"

class MainScene;

namespace episodes {

// Stores the play state 4 (finished) of the episode, which the start screen keeps and the lobby shows.
void markFinished(const MainScene& episode);

// Gives the two buttons below `root` their tap handlers; their visibility is left as it is.
void bindClosingButtons(eng::Node* root);

// Binds the buttons below `root`, the closing scene just loaded, then shows them (and the `extra` nodes,
// after them) one second later through the one-shot timer "s05_show_btn_review" of the episode layer;
// nothing is shown once the player has left the scene.
void showClosingButtonsLater(MainScene& episode, eng::Node* root, std::initializer_list<const char*> extra = {});

}  // namespace episodes
