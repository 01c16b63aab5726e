// Counted objects: the ownership model of the engine.
//
// Every engine object that is shared (nodes, actions, timelines, documents) derives from Object and
// carries an intrusive reference count. The rules:
//  - A new object starts with a count of 1, owned by whoever called `new`.
//  - `create` functions hand the object to the current ReleasePool (autorelease) and return it, so a
//    caller that does not retain it sees it destroyed at the end of the frame; they return null when
//    initialisation fails.
//  - A holder that keeps an object calls retain() and later release(); Retained<T> does this for you.
//  - Plain pointers are borrowed: valid as long as some holder keeps the object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain();
    // Destroys the object when the count reaches zero.
    void release();
    // Queues one release for the end of the current frame (the innermost ReleasePool).
    Object* autorelease();
    int retainCount() const { return refs_; }

    // Live object count, for leak checks in tests.
    static std::int64_t liveObjects();

protected:
    Object();

private:
    int refs_ = 1;
};

// Helper for `create` functions: autorelease a freshly made object, or destroy it when its init failed.
template <class T>
T* autoreleased(T* obj, bool initialised) {
    if (!obj) return nullptr;
    if (!initialised) {
        obj->release();
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

// A pool of pending releases. The engine drains the frame pool after every frame; tests and tools
// that run outside a frame loop may open a pool of their own on the stack.
class ReleasePool {
public:
    ReleasePool();
    ~ReleasePool();  // drains
    ReleasePool(const ReleasePool&) = delete;
    ReleasePool& operator=(const ReleasePool&) = delete;

    void add(Object* obj);
    // Releases everything queued so far. Objects queued while draining are drained too.
    void drain();
    std::size_t pending() const { return objects_.size(); }

    // The innermost pool. There is always one: a process-wide pool exists from the start.
    static ReleasePool& current();

private:
    std::vector<Object*> objects_;
};

// A retaining holder: keeps its object alive and releases it when reset or destroyed.
template <class T>
class Retained {
public:
    Retained() = default;
    Retained(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT(google-explicit-constructor)
    Retained(const Retained& o) : Retained(o.p_) {}
    Retained(Retained&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~Retained() { if (p_) p_->release(); }
    Retained& operator=(const Retained& o) { reset(o.p_); return *this; }
    Retained& operator=(Retained&& o) noexcept {
        if (this != &o) { T* old = std::exchange(p_, std::exchange(o.p_, nullptr)); if (old) old->release(); }
        return *this;
    }
    Retained& operator=(T* p) { reset(p); return *this; }

    void reset(T* p = nullptr) {
        if (p) p->retain();
        T* old = std::exchange(p_, p);
        if (old) old->release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }  // NOLINT(google-explicit-constructor)

private:
    T* p_ = nullptr;
};

// An ordered list that retains its elements.
template <class T>
class ObjectList {
public:
    void push(T* obj) { items_.emplace_back(obj); }
    void insert(std::size_t at, T* obj) { items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), Retained<T>(obj)); }
    void erase(std::size_t at) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at)); }
    bool remove(T* obj) {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == obj) { erase(i); return true; }
        return false;
    }
    void clear() { items_.clear(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* at(std::size_t i) const { return i < items_.size() ? items_[i].get() : nullptr; }
    T* operator[](std::size_t i) const { return items_[i].get(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    // A copy of the borrowed pointers, for walks that may change the list (the copy holds no counts).
    std::vector<T*> snapshot() const {
        std::vector<T*> out;
        out.reserve(items_.size());
        for (auto& r : items_) out.push_back(r.get());
        return out;
    }
    std::vector<Retained<T>>& raw() { return items_; }
    const std::vector<Retained<T>>& raw() const { return items_; }

private:
    std::vector<Retained<T>> items_;
};

}  // namespace eng
