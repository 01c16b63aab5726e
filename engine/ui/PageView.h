// PageView: a horizontal row of pages, one page wide, that turns a page at a time.
//
// Contract:
//  - Every child of the inner container is a page, in drawing order; pages are placed side by side,
//    page i at x = i * view width, y = 0 (anchor taken into account); their own sizes are kept. A clone
//    therefore has the same pages.
//  - Dragging moves the row with the finger; on release it slides to the next or previous page when
//    the row was dragged more than 15% of the view width that way, otherwise back to the current page.
//  - scrollToPage(i) slides to page i over kSlideSeconds (eased); an index past the last page is
//    ignored. getCurrentPageIndex() is the page slid to from the moment the slide starts.
//  - The page-turn listener runs once every slide has come to rest (after a drag was released or a
//    scrollToPage), with the current index already set; it may stop actions, run new ones, scroll
//    to another page or remove the page view. A slide over no distance reports at once.
//  - A finger that lands during a slide stops it where it is.
//  - The slide runs on the stage's scheduler: it advances with the frames.
#pragma once

#include <functional>

#include "engine/ui/ScrollView.h"

namespace eng {

class PageView : public ScrollView {
public:
    using PageTurnListener = std::function<void(PageView* sender)>;
    static constexpr float kSlideSeconds = 0.3f;

    static PageView* create();
    const char* typeName() const override { return "PageView"; }

    void addPage(Node* page);
    void insertPage(Node* page, std::size_t index);
    void removePage(Node* page);
    void removePageAtIndex(std::size_t index);
    void removeAllPages();
    std::size_t getPageCount() const;
    // Null past the last page.
    Node* getPage(std::size_t index) const;

    std::size_t getCurrentPageIndex() const { return current_; }
    // Jumps to the page without a slide and without telling the listener.
    void setCurrentPageIndex(std::size_t index);
    void scrollToPage(std::size_t index);
    bool isSliding() const { return sliding_; }

    void setPageTurnListener(PageTurnListener fn) { turnListener_ = std::move(fn); }

    void handleTouchBegan(const Touch& touch) override;

protected:
    PageView() = default;
    explicit PageView(NoContainer n) : ScrollView(n) {}
    bool init() override;
    Node* makeEmptyCopy() const override;
    void copyFrom(const Node& other) override;
    void layoutContent() override;
    void onDragFinished() override;

private:
    void layoutPages();
    void stepSlide(float dt);
    void stopSlide();
    void reportTurn();

    std::size_t current_ = 0;
    PageTurnListener turnListener_;
    bool sliding_ = false;
    float slideFrom_ = 0, slideTo_ = 0, slideElapsed_ = 0;
};

}  // namespace eng
