// The JSONNode writer: compact text without white space, used for every save. Walks the tree with its own
// stack so that nesting depth costs heap, not call stack.
#include <string>
#include <vector>

#include "game/data/JSONNode.h"

namespace {

// A backslash before each double quote and backslash; a NUL byte as \0 (the reader resolves it back).
void appendEscaped(std::string& out, std::string_view v) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const char c = v[i];
        if (c != '"' && c != '\\' && c != '\0') continue;
        out.append(v.data() + from, i - from);
        out.push_back('\\');
        out.push_back(c == '\0' ? '0' : c);
        from = i + 1;
    }
    out.append(v.data() + from, v.size() - from);
}

void appendKey(std::string& out, const std::string& name) {
    out.push_back('"');
    appendEscaped(out, name);
    out.append("\":", 2);
}

}  // namespace

std::string JSONNode::str() {
    // A node that a parent's lookup examined counts as parsed: it is written in its parsed form.
    if (parseDue_) fetch();
    return to_string(type == JSON_ARRAY ? JSON_ARRAY : JSON_OBJECT, true);
}

std::string JSONNode::to_string(_JSONType parentType, bool root) {
    std::string out;
    struct Frame {
        JSONNode* node;
        std::size_t next;
        bool wrote;
    };
    std::vector<Frame> stack;

    // Writes one node; a container is opened and left on the stack for its children. True when opened.
    auto emit = [&](JSONNode* n, bool inObject, bool isRoot) {
        if (n->parseDue_) n->fetch();
        switch (n->type) {
            case JSON_UNPARSED: {
                if (inObject && !isRoot) appendKey(out, n->name);
                const std::string_view raw = n->rawText.view();
                out.append(raw.data(), raw.size());
                return false;
            }
            case JSON_NULL:
                if (inObject) appendKey(out, n->name);
                out.append("null", 4);
                return false;
            case JSON_OBJECT:
                if (inObject && !isRoot) appendKey(out, n->name);
                out.push_back('{');
                stack.push_back({n, 0, false});
                return true;
            case JSON_ARRAY:
                if (inObject) appendKey(out, n->name);
                out.push_back('[');
                stack.push_back({n, 0, false});
                return true;
            case JSON_NUMBER:
                if (inObject) appendKey(out, n->name);
                appendEscaped(out, n->valueText);
                return false;
            case JSON_BOOL:
                if (inObject) appendKey(out, n->name);
                out.append(n->valueText);
                return false;
            case JSON_STRING:
                if (inObject) appendKey(out, n->name);
                out.push_back('"');
                appendEscaped(out, n->valueText);
                out.push_back('"');
                return false;
        }
        return false;  // a kind set by hand outside the enumeration writes nothing
    };

    emit(this, parentType == JSON_OBJECT, root);
    while (!stack.empty()) {
        const std::size_t top = stack.size() - 1;
        JSONNode* n = stack[top].node;
        if (n->children && stack[top].next < n->children->size()) {
            JSONNode* child = n->children->at(stack[top].next++);
            const std::size_t mark = out.size();
            if (stack[top].wrote) out.push_back(',');
            const std::size_t body = out.size();
            const bool opened = emit(child, n->type == JSON_OBJECT, false);
            if (!opened && out.size() == body)
                out.resize(mark);  // a child whose text is empty is left out with its comma
            else
                stack[top].wrote = true;
        } else {
            out.push_back(n->type == JSON_OBJECT ? '}' : ']');
            stack.pop_back();
        }
    }
    return out;
}
