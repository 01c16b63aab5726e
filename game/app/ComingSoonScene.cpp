// ComingSoonScene: the picture and texts of "coming_soon.csb", and the button back to the start screen.
#include "game/app/ComingSoonScene.h"

#include "engine/platform/Language.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/StartScene.h"
#include "game/room/RoomSupport.h"

// Shows a placeholder screen for an episode whose rooms are not ready, with a button back to its
// start screen. The episode name is set only after create() has run init(), so init() must not
// read it; back() does so later, on a tap. If the layer cannot be created, the caller still gets a
// scene, just an empty one.
eng::Scene* ComingSoonScene::createScene(const std::string& episode) {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    if (ComingSoonScene* layer = ComingSoonScene::create()) {
        layer->setEpisodeName(episode);
        scene->addChild(layer);
    }
    return scene;
}

ComingSoonScene* ComingSoonScene::create() {
    auto* s = new ComingSoonScene();
    return eng::autoreleased(s, s->init());
}

// Any language number without its own case gets the English texts.
ComingSoonScene::Texts ComingSoonScene::textsFor(int language) {
    switch (language) {
        case 1: return {"敬请期待", "这一章的房间还在建造中，请在之后的更新中再来玩吧！", "返回"};
        case 19: return {"敬請期待", "這一章的房間還在建造中，請在之後的更新中再來玩吧！", "返回"};
        case 9: return {"近日公開", "このエピソードの部屋はまだ準備中です。今後のアップデートをお楽しみに！", "戻る"};
        case 8: return {"곧 공개됩니다", "이 에피소드의 방은 아직 만드는 중이에요. 다음 업데이트를 기대해 주세요!", "돌아가기"};
        default: return {"Coming soon", "The rooms of this episode are still being built. Come back after a later update!", "Back"};
    }
}

bool ComingSoonScene::init() {
    if (!eng::Layer::init()) return false;
    const Texts texts = textsFor(eng::Language::current());
    eng::Node* root = room::loadScene("coming_soon.csb");
    if (!root) {
        // The screen ships with the lobby; without it the player still reads why and finds the way back.
        root = eng::Node::create();
        // Title and line share one text here, under the name the lookup below searches for. As it
        // is not empty, that lookup leaves it alone, and no separate title is found.
        eng::Text* line = eng::Text::create(std::string(texts.title) + "\n" + texts.line, 32);
        line->setName("coming_soon_text");
        line->setTextAreaSize({600, 300});
        line->setPosition(375, 800);
        root->addChild(line);
        eng::Button* back = eng::Button::create();
        back->setName("btn_back");
        back->setContentSize({300, 90});
        back->setPosition(375, 300);
        root->addChild(back);
    }
    root->setContentSize(getContentSize());
    addChild(root);
    if (auto* title = room::find<eng::Text>(root, "coming_soon_title")) title->setString(texts.title);
    // Unlike the title, the line is filled in only when empty, so text already in the scene file
    // stays.
    if (auto* line = room::find<eng::Text>(root, "coming_soon_text"); line && line->getString().empty())
        line->setString(texts.line);
    if (auto* button = room::find<eng::Button>(root, "btn_back")) {
        // Also labels the fallback button, which was created without a title.
        button->setTitleText(texts.back);
        room::onTap(button, [this](eng::Widget*) { back(); });
    }
    return true;
}

// Replacing the scene from inside the button's own listener is allowed, because the dispatcher
// retains the widget during the call.
void ComingSoonScene::back() { eng::Stage::instance().replaceScene(StartScene::createScene(episode_)); }
