// GameLobby: the collection's lobby. A billboard of banners that turns by itself every 10 seconds, a
// two-column grid of game icons with their names in the player's language and a badge for how far the
// player has got, and a menu with the sound switches, a review button and a bug report. A local episode
// opens on its start screen; a store title opens its product page through the Java host.
//
// Contract:
//  - The game table is JSON text, one object a title (keys in GameLobbyTable.h); the built-in table lists
//    the seven local episodes first, then five store titles. Play states are read once, when the lobby is
//    built.
//  - The lobby's look comes from "lobby_scene.csb" and its pictures; badges are frames of the lobby's
//    atlas "lobby_badges.plist", loaded when the lobby is built.
//  - Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

class JSONNode;

namespace eng {
class PageView;
}

class GameLobby : public eng::Layer {
public:
    // A new scene with a new lobby of the built-in table; with no child when the lobby fails to build.
    static eng::Scene* createScene();
    // The same with another table (tests, variants of the collection).
    static eng::Scene* createScene(const std::vector<std::string>& table);

    bool init() override;
    void onEnter() override;
    const char* typeName() const override { return "GameLobby"; }

    // Where a billboard launch points the search paths: the copy in the writable folder when it holds
    // files, otherwise the episode's own shipped folder ("res/<name>").
    static std::string billboardFolder(const std::string& localName);

    static constexpr float kTurnSeconds = 10.0f;

private:
    void buildBillboard(eng::Node* panel, const std::vector<JSONNode*>& entries, float& pageHeight);
    void buildGrid(eng::Node* panel, const std::vector<JSONNode*>& entries, float pageHeight);
    void wireMenu(eng::Node* root);
    static void armTurn(eng::PageView* pages);
    void launch(const std::string& localName, const std::string& storeId, int dltype, bool fromBillboard);

    std::vector<std::string> table_;
};
