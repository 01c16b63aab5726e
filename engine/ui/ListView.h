// ListView: a vertical scroll view that stacks its items from the top with a margin between them.
//
// Contract:
//  - Every child of the inner container is an item, in drawing order. Items keep their own sizes; the
//    list places each one below the previous (their bounding boxes, so anchors and scales are
//    honoured), aligned left, centred or right by the gravity, with `margin` design units between two
//    items. The inner container is as wide as the view and as high as the stack.
//  - Any change of the items, the margin, the gravity or the view size lays the list out again
//    keeping what the player sees: the distance scrolled from the top stays, clamped to the new range.
//    An item that changed its own size is taken into account at the next refreshView().
#pragma once

#include "engine/ui/ScrollView.h"

namespace eng {

enum class ListGravity { Left, Center, Right };

class ListView : public ScrollView {
public:
    static ListView* create();
    const char* typeName() const override { return "ListView"; }

    void pushBackItem(Node* item);
    void insertItem(Node* item, std::size_t index);
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();
    std::size_t getItemCount() const;
    // Null past the last item.
    Node* getItem(std::size_t index) const;
    // The item's index, or getItemCount() when it is not an item of this list.
    std::size_t getIndex(const Node* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setGravity(ListGravity g);
    ListGravity getGravity() const { return gravity_; }

    // Lays the items out again.
    void refreshView();

protected:
    ListView() = default;
    explicit ListView(NoContainer n) : ScrollView(n) {}
    bool init() override;
    Node* makeEmptyCopy() const override;
    void copyFrom(const Node& other) override;
    void layoutContent() override;

private:
    float margin_ = 0;
    ListGravity gravity_ = ListGravity::Left;
};

}  // namespace eng
