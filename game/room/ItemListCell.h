// ItemListCell: one box of the item bar. Its look and callback are rebuilt from the bag every time the
// table view asks for it, so a recycled cell carries nothing over.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/TableView.h"

class ItemListCell : public eng::TableViewCell {
public:
    using CallBack = std::function<void()>;

    static ItemListCell* create();
    const char* typeName() const override { return "ItemListCell"; }

    // Makes `node` the cell's content (the previous content, if any, leaves the cell).
    void initWithNode(eng::Node* node);

    virtual CallBack getCallBack() const { return callBack_; }
    virtual void setCallBack(CallBack fn) { callBack_.swap(fn); }
    virtual eng::Node* getRootNode() const { return rootNode_; }
    virtual void setRootNode(eng::Node* node) { rootNode_ = node; }
    virtual std::string getTempPassWord() const { return tempPassWord_; }
    virtual void setTempPassWord(const std::string& s) { tempPassWord_ = s; }

protected:
    ItemListCell() = default;
    eng::Node* makeEmptyCopy() const override;

private:
    CallBack callBack_;
    eng::Node* rootNode_ = nullptr;  // a child of the cell
    std::string tempPassWord_;
};
