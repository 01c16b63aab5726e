// NewYear2019: the New Year's Eve temple episode. Its static data comes from content/NewYear2019/,
// embedded by the build. It binds the ending dialogue of "s00_p03_over" and the closing scene "s05" as
// Halloween does, and sets the hint text of the close-up "s00_p03".
#pragma once

#include "game/room/MainScene.h"

class NewYear2019 : public MainScene {
public:
    static eng::Scene* createScene();
    const char* typeName() const override { return "NewYear2019"; }

    void setupStaticVars() override;
    void dealClickAbledNodes(eng::Node* root, const std::string& sceneName) override;
    eng::Node* changeScene(const std::string& name) override;
    eng::Node* popNode(const std::string& name) override;
    eng::Node* initMiniGame(const std::string& name) override;

    // The bell strikes heard in the current bell animation, modulo 5.
    virtual int getQiaoZhongIndex() const { return qiaoZhongIndex_; }
    virtual void setQiaoZhongIndex(int v) { qiaoZhongIndex_ = v; }

private:
    int qiaoZhongIndex_ = 0;
};
