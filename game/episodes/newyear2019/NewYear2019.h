// NewYear2019: the New Year's Eve temple episode. Its static data comes from content/NewYear2019/,
// embedded by the build. It binds the ending dialogue of "s00_p03_over" and the closing scene "s05" as
// Halloween does; its close-ups set the hint text of "s00_p03" and strike the temple bell in
// "s03_p06_OnceAction" (NewYear2019Bell.cpp); its mini-game is the turning figure "s03_p08"
// (NewYear2019Figure.cpp).
#pragma once

#include "game/room/MainScene.h"

class NewYear2019 : public MainScene {
public:
    static eng::Scene* createScene();
    const char* typeName() const override { return "NewYear2019"; }

    void setupStaticVars() override;
    void dealClickAbledNodes(eng::Node* root, const std::string& sceneName) override;
    eng::Node* changeScene(const std::string& name) override;
    // The close-ups of the base, with the episode's own work: the hint text of "s00_p03", and the bell
    // of "s03_p06_OnceAction" (the music is lowered while the bell is struck).
    eng::Node* popNode(const std::string& name) override;
    eng::Node* initMiniGame(const std::string& name) override;

    // The bell strikes heard in the current bell animation, modulo 5.
    virtual int getQiaoZhongIndex() const { return qiaoZhongIndex_; }
    virtual void setQiaoZhongIndex(int v) { qiaoZhongIndex_ = v; }

    // The close-up in which the bell is struck, and the frame-event name of one strike.
    static constexpr const char* kBellScene = "s03_p06_OnceAction";
    static constexpr const char* kStrikeEvent = "qiaozhong";

private:
    void strikeBell();
    void setUpFigure(eng::Node* root);

    int qiaoZhongIndex_ = 0;
};
