// Reference counting and the release pools.
#include "engine/base/Object.h"

#include <atomic>
#include <cassert>

namespace eng {

namespace {
std::atomic<std::int64_t> g_live{0};

std::vector<ReleasePool*>& poolStack() {
    static std::vector<ReleasePool*> stack;
    return stack;
}

ReleasePool& processPool() {
    // Leaked on purpose: objects queued late at exit must not be released after statics are gone.
    static ReleasePool* pool = new ReleasePool();
    return *pool;
}
}  // namespace

Object::Object() { g_live.fetch_add(1, std::memory_order_relaxed); }
Object::~Object() { g_live.fetch_sub(1, std::memory_order_relaxed); }

void Object::retain() {
    assert(refs_ > 0 && "retain of a destroyed object");
    ++refs_;
}

void Object::release() {
    assert(refs_ > 0 && "release of a destroyed object");
    if (--refs_ == 0) delete this;
}

Object* Object::autorelease() {
    ReleasePool::current().add(this);
    return this;
}

std::int64_t Object::liveObjects() { return g_live.load(std::memory_order_relaxed); }

ReleasePool::ReleasePool() { poolStack().push_back(this); }

ReleasePool::~ReleasePool() {
    drain();
    auto& s = poolStack();
    if (!s.empty() && s.back() == this) s.pop_back();
}

void ReleasePool::add(Object* obj) { objects_.push_back(obj); }

void ReleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others; loop until quiet.
    while (!objects_.empty()) {
        std::vector<Object*> batch;
        batch.swap(objects_);
        for (Object* o : batch) o->release();
    }
}

ReleasePool& ReleasePool::current() {
    auto& s = poolStack();
    if (s.empty()) return processPool();
    return *s.back();
}

}  // namespace eng
