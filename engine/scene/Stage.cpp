// Stage: scene switching and the frame step.
#include "engine/scene/Stage.h"

#include "engine/render/Texture.h"

#include "engine/render/Renderer.h"
#include "engine/scene/EventScope.h"

namespace eng {

Stage& Stage::instance() {
    // Leaked on purpose: nodes released during static destruction still reach the scheduler.
    static Stage* stage = new Stage();
    return *stage;
}

void Stage::runWithScene(Scene* scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(scene);
        return;
    }
    running_ = scene;
    scene->onEnterTree();
}

void Stage::replaceScene(Scene* scene) {
    if (!scene) return;
    pending_ = scene;
}

void Stage::applyPendingScene() {
    if (!pending_) return;
    Retained<Scene> next = pending_;
    pending_.reset();
    if (Retained<Scene> old = running_) {
        running_.reset();
        old->onExitTree();
        old->cleanup();
    }
    running_ = next;
    next->onEnterTree();
    // What the old scene showed and the new one does not goes after the new one's first frame.
    Texture::releaseUndrawnAfterNextFrame();
}

void Stage::stepFrame(float dt) {
    if (!loopRunning_) return;
    {
        // Everything a frame runs of the game's code is one unit for the game; closed before the pool
        // drains, so what the game holds for the scope is released with the frame.
        EventScope scope;
        applyPendingScene();
        scheduler_.tick(dt);
        actions_.update(dt);
    }
    ++frames_;
    gameTime_ += dt;
    if (drawsEveryFrame_) drawFrame();
    // File pictures nobody drew for a while (a room left behind) give their pixels back.
    Texture::releaseIdlePictures();
    ReleasePool::current().drain();
}

void Stage::drawFrame() {
    if (!renderer_) return;
    renderer_->beginFrame(display_.getClearColor());
    renderer_->setViewTransform(display_.designToFrameTransform());
    if (running_) running_->visit(renderer_, Transform2D::identity(), 1.0f);
    renderer_->endFrame();
}

void Stage::reset() {
    drawsEveryFrame_ = true;
    pending_.reset();
    if (Retained<Scene> old = running_) {
        running_.reset();
        old->onExitTree();
        old->cleanup();
    }
    ReleasePool::current().drain();
}

}  // namespace eng
