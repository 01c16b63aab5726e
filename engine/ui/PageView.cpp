// PageView: page placement, settling after a drag, and the timed slide.
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Lays pages side by side in a horizontal scroll view and brings the inner container to rest on
// one of them. Page n is in view when the container's x is -n times the view width, and current_
// is the page rested on or being slid to. A finished drag chooses a target in onDragFinished() and
// passes it to scrollToPage(), which schedules stepSlide() under this key until the page is
// reached and reportTurn() runs. A new touch or setCurrentPageIndex() ends a slide early, without
// a report.
const char* const kSlideKey = "page_view_slide";
}

PageView* PageView::create() {
    auto* v = new PageView();
    return autoreleased(v, v->init());
}

bool PageView::init() {
    if (!ScrollView::init()) return false;
    ScrollView::setDirection(ScrollDirection::Horizontal);
    return true;
}

Node* PageView::makeEmptyCopy() const {
    auto* v = new PageView(NoContainer{});
    return autoreleased(v, v->init());
}

void PageView::copyFrom(const Node& other) {
    ScrollView::copyFrom(other);
    if (auto* v = dynamic_cast<const PageView*>(&other)) current_ = v->current_;
}

std::size_t PageView::getPageCount() const { return getInnerContainer()->getChildrenCount(); }

Node* PageView::getPage(std::size_t index) const {
    const auto& pages = getInnerContainer()->getChildren();
    return index < pages.size() ? pages[index] : nullptr;
}

void PageView::addPage(Node* page) {
    if (!page || page->getParent()) return;
    getInnerContainer()->addChild(page, 0);
    layoutPages();
}

void PageView::insertPage(Node* page, std::size_t index) {
    if (!page || page->getParent()) return;
    Node* inner = getInnerContainer();
    // The Retained copies hold the pages while the container is emptied and refilled in the new
    // order.
    std::vector<Retained<Node>> pages(inner->getChildren().begin(), inner->getChildren().end());
    pages.insert(pages.begin() + static_cast<std::ptrdiff_t>(std::min(index, pages.size())), Retained<Node>(page));
    inner->removeAllChildren(false);
    for (auto& p : pages) inner->addChild(p.get(), 0);
    layoutPages();
}

void PageView::removePage(Node* page) {
    Node* inner = getInnerContainer();
    // The parent test ignores nodes that are not pages of this view; the null test covers
    // removePageAtIndex() with an index past the end.
    if (!page || page->getParent() != inner) return;
    inner->removeChild(page);
    layoutPages();
}

void PageView::removePageAtIndex(std::size_t index) { removePage(getPage(index)); }

void PageView::removeAllPages() {
    getInnerContainer()->removeAllChildren();
    layoutPages();
}

void PageView::layoutContent() {
    ScrollView::layoutContent();
    layoutPages();
}

void PageView::layoutPages() {
    Node* inner = getInnerContainer();
    const Size view = getContentSize();
    const auto& pages = inner->getChildren();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        Node* p = pages[i];
        const Rect box = p->getBoundingBox();
        const Vec2 pos = p->getPosition();
        p->setPosition(pos.x + (static_cast<float>(i) * view.width - box.minX()), pos.y - box.minY());
    }
    inner->setContentSize(Size(static_cast<float>(pages.size()) * view.width, view.height));
    // Removing one of three pages while current_ is 2 turns it into 1. current_ follows the index,
    // not the page, so inserting a page in front does not change it.
    if (!pages.empty()) current_ = std::min(current_, pages.size() - 1);
    else current_ = 0;
    // A running slide or drag owns the container's position, so layout leaves it alone then and
    // snaps to the current page otherwise.
    if (!sliding_ && !isDragging()) setInnerContainerPosition(Vec2(-static_cast<float>(current_) * view.width, 0));
}

void PageView::setCurrentPageIndex(std::size_t index) {
    // An index out of range returns before stopSlide(), so a running slide carries on.
    if (index >= getPageCount()) return;
    stopSlide();
    current_ = index;
    setInnerContainerPosition(Vec2(-static_cast<float>(index) * getContentSize().width, 0));
}

void PageView::scrollToPage(std::size_t index) {
    if (index >= getPageCount()) return;
    stopSlide();
    // Set before the slide starts, so a touch that interrupts it leaves the target as the current
    // page.
    current_ = index;
    slideFrom_ = getInnerContainerPosition().x;
    slideTo_ = -static_cast<float>(index) * getContentSize().width;
    slideElapsed_ = 0;
    // Within half a unit there is nothing worth animating: the container lands exactly and the
    // turn is reported at once, even when the page is the same as before.
    if (std::fabs(slideTo_ - slideFrom_) < 0.5f) {
        if (slideTo_ != slideFrom_) setInnerContainerPosition(Vec2(slideTo_, getInnerContainerPosition().y));
        reportTurn();
        return;
    }
    sliding_ = true;
    schedule([this](float dt) { stepSlide(dt); }, 0, kSlideKey);
}

void PageView::stepSlide(float dt) {
    slideElapsed_ += dt;
    const float t = std::min(1.0f, slideElapsed_ / kSlideSeconds);
    // Half the time covers three quarters of the way: t = 0.5 gives 0.75.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // decelerates into the page
    setInnerContainerPosition(Vec2(slideFrom_ + (slideTo_ - slideFrom_) * eased, getInnerContainerPosition().y));
    onScrolled();
    if (t >= 1.0f) {
        stopSlide();
        reportTurn();
    }
}

void PageView::stopSlide() {
    if (!sliding_) return;
    sliding_ = false;
    unschedule(kSlideKey);
}

void PageView::reportTurn() {
    if (!turnListener_) return;
    // Calling a copy keeps the callable alive if the listener replaces or clears turnListener_
    // while it runs.
    PageTurnListener fn = turnListener_;
    Retained<PageView> self(this);  // the listener may remove the page view
    fn(this);
}

void PageView::handleTouchBegan(const Touch& touch) {
    // Stopped first, so that stepSlide() does not compete with the finger for the container's
    // position.
    stopSlide();
    ScrollView::handleTouchBegan(touch);
}

void PageView::onDragFinished() {
    const std::size_t n = getPageCount();
    const float w = getContentSize().width;
    if (n == 0 || w <= 0) return;
    const float offset = -getInnerContainerPosition().x;
    // On a view 400 wide the threshold is 60. From page 1, an offset of 470 gives a delta of 70
    // and turns to page 2, 330 gives -70 and turns to page 0, and 450 slides back to page 1. A
    // drag turns at most one page, however far it went.
    const float delta = offset - static_cast<float>(current_) * w;
    std::size_t target = current_;
    if (delta > w * 0.15f && current_ + 1 < n) target = current_ + 1;
    else if (delta < -w * 0.15f && current_ > 0) target = current_ - 1;
    scrollToPage(target);
}

}  // namespace eng
