// ParticleSystem: the description reader and cache, the generator, the simulation and the drawing.
#include "engine/resources/ParticleSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/JsonDocument.h"
#include "engine/resources/ResourceFiles.h"
#include "engine/services/FileSystem.h"

namespace eng {

// ---- the description --------------------------------------------------------------------------------

float ParticleDescription::effectiveRate() const {
    // A negative emissionRate means "derive it": enough particles per second to keep the system
    // about full, so 100 particles living 2 s give 50 per second. A zero lifetime yields 0 instead
    // of a division by zero.
    if (emissionRate >= 0) return emissionRate;
    return lifetime > 0 ? static_cast<float>(maxParticles) / lifetime : 0.0f;
}

namespace {

constexpr double kBig = 100000;

// Seeds the 8-bit colour from `out`, so an absent key, or an alpha left out of the array, keeps
// its default. Even then the value makes the round trip through bytes: 0.5 becomes 128 and returns
// as about 0.502. The incoming components must lie in 0..1 for the casts to fit.
bool readParticleColor(JsonCheck& check, const JsonAt& obj, std::string_view key, ParticleColor& out) {
    Color c(static_cast<std::uint8_t>(std::lround(out.r * 255)), static_cast<std::uint8_t>(std::lround(out.g * 255)),
            static_cast<std::uint8_t>(std::lround(out.b * 255)), static_cast<std::uint8_t>(std::lround(out.a * 255)));
    if (!check.readColor(obj, key, c, true)) return false;
    out = ParticleColor{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    return true;
}

}  // namespace

// Reads into a local description and assigns `out` only when every check has passed, so a failed
// call leaves the caller's description as it was. `error` may be null once the text has parsed.
bool parseParticleDescription(const std::string& text, const std::string& file, ParticleDescription& out,
                              ResourceError* error) {
    JsonDocument doc;
    if (!doc.parse(text, file, error)) return false;
    JsonCheck check(doc);
    JsonAt top(doc.root());
    ParticleDescription d;
    // Common exit for the checks below: passes on the first failure JsonCheck kept, or publishes
    // `d`. Since fail() records and returns false, `done(check.fail(...))` does both in one
    // expression.
    auto done = [&](bool ok) {
        if (!ok && error) *error = check.error();
        if (ok) out = d;
        return ok;
    };
    // A key outside this list is an error, so a new field has to be added here as well as to the
    // reads below.
    if (!check.objectWithKeys(top, "a particle description",
                              {"format", "version", "maxParticles", "duration", "emissionRate", "lifetime",
                               "lifetimeVariance", "speed", "speedVariance", "angle", "angleVariance", "gravity",
                               "positionVariance", "startSize", "startSizeVariance", "endSize", "endSizeVariance",
                               "startColor", "startColorVariance", "endColor", "endColorVariance", "texture",
                               "positions"}))
        return done(false);
    // Format and version come before the values, so a file of another kind is not reported as
    // having a bad speed or size.
    auto format = check.require(top, "format");
    if (!format) return done(false);
    if ((*format)->kind() != JsonValue::Kind::String || (*format)->string() != "glimmerhold-particles")
        return done(check.fail(*format, "\"format\" must be \"glimmerhold-particles\""));
    auto version = check.require(top, "version");
    if (!version) return done(false);
    // The kind must be Int, so `1.0`, which parses as Float, is refused too.
    if ((*version)->kind() != JsonValue::Kind::Int || (*version)->integer() != 1)
        return done(check.fail(*version, "\"version\" must be 1 (the only particle version this reader knows)"));

    // Both take -1 as "not set" besides their range.
    auto minusOneOr = [&](std::string_view key, double hi, const char* message, float& outValue) {
        auto v = JsonCheck::get(top, key);
        if (!v) return true;
        // A value that is not a number becomes -2, which fails both tests below and so gets the
        // same message as a number out of range. -1 passes, -0.5 does not.
        const double x = (*v)->isNumber() ? (*v)->number() : -2;
        if (x != -1 && !(std::isfinite(x) && x >= 0 && x <= hi)) return check.fail(*v, message);
        outValue = static_cast<float>(x);
        return true;
    };
    if (!minusOneOr("duration", 86400, "\"duration\" must be -1 (forever) or a number of seconds 0..86400",
                    d.duration) ||
        !minusOneOr("endSize", 4096, "\"endSize\" must be -1 (the start size) or a number 0..4096", d.endSize))
        return done(false);
    int positions = 0;
    // The chain stops at the first failure, leaving `d` half filled, which is harmless because
    // done() then drops it. Lifetime has a strict lower bound, so 0 is refused, while its variance
    // may be 0.
    const bool ok =
        check.readInt(top, "maxParticles", 1, 10000, d.maxParticles) &&
        check.readNumber(top, "emissionRate", 0, kBig, d.emissionRate) &&
        check.readNumber(top, "lifetime", 0, 3600, d.lifetime, true) &&
        check.readNumber(top, "lifetimeVariance", 0, 3600, d.lifetimeVariance) &&
        check.readNumber(top, "speed", -kBig, kBig, d.speed) &&
        check.readNumber(top, "speedVariance", 0, kBig, d.speedVariance) &&
        check.readNumber(top, "angle", -3600, 3600, d.angle) &&
        check.readNumber(top, "angleVariance", 0, 360, d.angleVariance) &&
        check.readPair(top, "gravity", -kBig, kBig, d.gravity, "[x, y]") &&
        check.readPair(top, "positionVariance", 0, kBig, d.positionVariance, "[x, y]") &&
        check.readNumber(top, "startSize", 0, 4096, d.startSize) &&
        check.readNumber(top, "startSizeVariance", 0, 4096, d.startSizeVariance) &&
        check.readNumber(top, "endSizeVariance", 0, 4096, d.endSizeVariance) &&
        readParticleColor(check, top, "startColor", d.startColor) &&
        readParticleColor(check, top, "startColorVariance", d.startColorVariance) &&
        readParticleColor(check, top, "endColor", d.endColor) &&
        readParticleColor(check, top, "endColorVariance", d.endColorVariance) &&
        check.readString(top, "texture", d.texture, true) &&
        check.readChoice(top, "positions", {"free", "relative"}, positions);
    // The index follows the order of the names in readChoice. Without the key it stays 0, which
    // selects Free.
    d.positions = positions == 1 ? ParticleDescription::Positions::Relative : ParticleDescription::Positions::Free;
    return done(ok);
}

namespace {
// The map is allocated once and never destroyed, so it stays usable while other static objects are
// torn down at exit. Nothing here locks it, so loading and clearing must not run at the same time
// on different threads.
std::unordered_map<std::string, std::shared_ptr<const ParticleDescription>>& descriptionCache() {
    static auto* cache = new std::unordered_map<std::string, std::shared_ptr<const ParticleDescription>>();
    return *cache;
}
}  // namespace

// The cache is keyed by the resolved path, so different names that lead to one file share one
// description. Only successes are stored: a file that failed is read again next time, while a
// cached one ignores changes on disk until clearParticleCache().
std::shared_ptr<const ParticleDescription> loadParticleDescription(FileSystem& fs, const std::string& file,
                                                                   ResourceError* error) {
    std::string fullPath, text;
    if (!findResource(fs, file, "particle description", fullPath, error)) return nullptr;
    auto& cache = descriptionCache();
    if (auto it = cache.find(fullPath); it != cache.end()) return it->second;
    if (!readResourceText(fs, file, fullPath, "particle description", text, error)) return nullptr;
    auto d = std::make_shared<ParticleDescription>();
    if (!parseParticleDescription(text, file, *d, error)) return nullptr;
    cache.emplace(fullPath, d);
    return d;
}

// Systems already using a description hold their own shared pointer and keep it; only later loads
// read the files again.
void clearParticleCache() { descriptionCache().clear(); }

// ---- the generator ----------------------------------------------------------------------------------

std::uint64_t ParticleRandom::next() {
    // The state steps by an odd constant with intended 64-bit wraparound, so it passes through all
    // 2^64 values before repeating. The shifts and multiplications then scramble it, which matters
    // because systems get consecutive seeds.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float ParticleRandom::unit() {
    // 24 random bits: every value is exact in a float and strictly below 1.
    return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
}

// ---- the system -------------------------------------------------------------------------------------

namespace {

// Each new system takes the next number, so two systems with the same description do not emit
// identical particles.
std::atomic<std::uint64_t> g_nextSeed{0x5EED};

// A white dot that fades to the rim, for descriptions without a texture.
const PictureRef& softDot() {
    // Built on the first call and kept for the rest of the program, so all untextured systems
    // share one texture.
    static PictureRef* dot = [] {
        constexpr int n = 32;
        Picture p(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Samples pixel centres scaled to -1..1: x = 0 gives -0.96875 and x = 15 gives
                // -0.03125, which keeps the dot symmetric.
                const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                const float r = std::sqrt(dx * dx + dy * dy);
                // In the corners r exceeds 1, so the clamp makes them fully transparent.
                const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
                // Squaring softens the falloff: halfway out, a = 0.5 gives alpha 64 rather than
                // 128.
                p.set(x, y, Color(255, 255, 255, static_cast<std::uint8_t>(std::lround(a * a * 255))));
            }
        auto* ref = new PictureRef(PictureRef::whole(Texture::create(std::move(p), "particle dot")));
        return ref;
    }();
    return *dot;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

ParticleColor ParticleSystem::Particle::color() const {
    const float t = std::clamp(progress(), 0.0f, 1.0f);
    return ParticleColor{startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
                         startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
}

// Relaxed order is enough, since only the uniqueness of the number matters and no other data is
// published with it.
ParticleSystem::ParticleSystem() : random_(g_nextSeed.fetch_add(1, std::memory_order_relaxed)) {}

ParticleSystem* ParticleSystem::create() {
    auto* p = new ParticleSystem();
    return autoreleased(p, p->init());
}

ParticleSystem* ParticleSystem::create(const ParticleDescription& description) {
    ParticleSystem* p = create();
    if (p) p->setDescription(description);
    return p;
}

// The description is loaded before the node is made, so a bad file returns null without creating a
// node.
ParticleSystem* ParticleSystem::create(const std::string& file, ResourceError* error) {
    auto d = loadParticleDescription(FileSystem::instance(), file, error);
    if (!d) return nullptr;
    ParticleSystem* p = create();
    if (!p) return nullptr;
    p->setDescription(std::move(d));
    p->setFile(file);
    return p;
}

// Takes a private copy, so later changes to the caller's struct do not reach the running system.
void ParticleSystem::setDescription(const ParticleDescription& description) {
    setDescription(std::make_shared<const ParticleDescription>(description));
}

// The resolved picture belongs to the old texture, so it is dropped here and looked up again by
// picture(). Living particles are discarded and emission restarts. A null description is accepted:
// advance() and draw() then do nothing.
void ParticleSystem::setDescription(std::shared_ptr<const ParticleDescription> description) {
    description_ = std::move(description);
    pictureResolved_ = false;
    picture_ = PictureRef();
    resetSystem();
}

// Ends emission only; particles already out go on moving and ageing in advance().
void ParticleSystem::stopSystem() { active_ = false; }

// `elapsed_` and `due_` must be reset together, because advance() compares `due_` with rate times
// `elapsed_`; a stale `due_` would hold back emission until the clock caught up. The generator is
// not reseeded, so a restart looks different from the first run.
void ParticleSystem::resetSystem() {
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    due_ = 0;
    emitted_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

// Needs a description, which advance() has checked. All variation comes from one generator, so
// adding or moving a draw changes every particle after it for a given seed.
void ParticleSystem::emitOne() {
    const ParticleDescription& d = *description_;
    Particle p;
    Vec2 local(d.positionVariance.x * random_.symmetric(), d.positionVariance.y * random_.symmetric());
    // Free particles are stored in world space and stay behind when the node moves; Relative ones
    // stay in node space and move with it. draw() picks its transform to match.
    p.position = d.positions == ParticleDescription::Positions::Free ? convertToWorldSpace(local) : local;
    const double angle = (d.angle + d.angleVariance * random_.symmetric()) * std::numbers::pi / 180.0;
    const float speed = d.speed + d.speedVariance * random_.symmetric();
    // Angles are in degrees from the x axis, so 90 moves along +y, and a negative speed reverses
    // the direction. Only the position above is converted to world space, not this velocity.
    p.velocity = Vec2(static_cast<float>(std::cos(angle)) * speed, static_cast<float>(std::sin(angle)) * speed);
    // Variance may exceed the base value, so the result is held at 0; such a particle is removed
    // by the next advance().
    p.lifetime = std::max(0.0f, d.lifetime + d.lifetimeVariance * random_.symmetric());
    p.startSize = std::max(0.0f, d.startSize + d.startSizeVariance * random_.symmetric());
    // A negative endSize means this particle's own start size after variation: one that starts at
    // 12 ends at 12, and endSizeVariance is ignored.
    const float endBase = d.endSize < 0 ? p.startSize : d.endSize;
    p.endSize = std::max(0.0f, endBase + (d.endSize < 0 ? 0.0f : d.endSizeVariance * random_.symmetric()));
    auto vary = [&](const ParticleColor& c, const ParticleColor& v) {
        return ParticleColor{clamp01(c.r + v.r * random_.symmetric()), clamp01(c.g + v.g * random_.symmetric()),
                             clamp01(c.b + v.b * random_.symmetric()), clamp01(c.a + v.a * random_.symmetric())};
    };
    p.startColor = vary(d.startColor, d.startColorVariance);
    p.endColor = vary(d.endColor, d.endColorVariance);
    particles_.push_back(p);
}

void ParticleSystem::advance(float dt) {
    // Written as `!(dt > 0)` so that NaN is turned away along with zero and negative steps.
    if (!description_ || !(dt > 0) || !std::isfinite(dt)) return;
    const ParticleDescription& d = *description_;

    // Age and move what is out; expired particles leave by swapping with the last.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The index is not advanced, because the particle moved into this slot has not been
            // processed yet. The vector's order is therefore not the order of emission.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes first and the new value moves the particle: from rest, with gravity
        // -100 and dt 0.1, velocity becomes -10 and position shifts by -1.
        p.velocity = p.velocity + d.gravity * dt;
        p.position = p.position + p.velocity * dt;
        ++i;
    }

    // Emission follows the movement loop, so new particles keep age 0 and their starting place
    // until the next call.
    if (active_) {
        double step = dt;
        // Clips the last step to the time left: with duration 1, 0.9 elapsed and dt 0.5, only 0.1
        // counts. A duration of 0 emits nothing and stops at once.
        if (d.duration >= 0) step = std::min(step, static_cast<double>(d.duration) - elapsed_);
        elapsed_ += std::max(0.0, step);
        // The small tolerance keeps 30 steps of 1/30 s from coming out one emission short.
        const auto due = static_cast<std::uint64_t>(std::floor(d.effectiveRate() * elapsed_ + 1e-6));
        // A long pause must not turn into millions of emissions in one step: the excess could never
        // have been alive at once anyway.
        if (due > due_ + static_cast<std::uint64_t>(d.maxParticles)) due_ = due - static_cast<std::uint64_t>(d.maxParticles);
        while (due_ < due) {
            // Counted even when the system is full, so a skipped emission is lost rather than
            // saved up for a burst once room appears.
            ++due_;
            if (particles_.size() < static_cast<std::size_t>(d.maxParticles)) {
                emitOne();
                ++emitted_;
            }
        }
        // Tested after the loop, so emissions due in the final clipped step are still made.
        if (d.duration >= 0 && elapsed_ >= d.duration) active_ = false;
    }

    // Kept at the end because removal can give up the parent's hold on this node. A finished
    // system without a parent is left alone.
    if (autoRemove_ && isFinished() && getParent()) {
        // The scheduler is inside this node's update: keep it alive until the frame's pool drains.
        retain();
        autorelease();
        removeFromParent();
    }
}

const PictureRef& ParticleSystem::picture() {
    if (!pictureResolved_) {
        // Set before the lookup, so a texture that cannot be resolved is tried once and not on
        // every draw; the soft dot then stands in for it.
        pictureResolved_ = true;
        picture_ = PictureRef();
        if (description_ && !description_->texture.empty())
            pictureSource().resolve(description_->texture, PictureOrigin::Any, picture_, nullptr);
    }
    return picture_ ? picture_ : softDot();
}

void ParticleSystem::draw(const DrawState& state) {
    if (!state.renderer || particles_.empty() || !description_) return;
    const PictureRef& pic = picture();
    if (!pic) return;
    DrawState s = state;
    // Free positions are already in world space, so applying the node's transform would move them
    // twice.
    if (description_->positions == ParticleDescription::Positions::Free) s.transform = Transform2D::identity();
    const Color tint = getColor();
    for (const Particle& p : particles_) {
        const float size = p.size();
        if (size <= 0) continue;
        const ParticleColor c = p.color();
        QuadStyle style;
        // The node's colour scales the particle's: 0.5 with a tint of 200 gives 100. Alpha comes
        // from the particle alone, and the node's opacity is passed separately below.
        style.tint = Color(static_cast<std::uint8_t>(std::lround(clamp01(c.r) * tint.r)),
                           static_cast<std::uint8_t>(std::lround(clamp01(c.g) * tint.g)),
                           static_cast<std::uint8_t>(std::lround(clamp01(c.b) * tint.b)),
                           static_cast<std::uint8_t>(std::lround(clamp01(c.a) * 255)));
        style.opacity = state.opacity;
        // The position is the centre of the quad: x = 100 with size 20 covers 90 to 110.
        drawPicture(s, pic, Rect(p.position.x - size / 2, p.position.y - size / 2, size, size), style);
    }
}

Node* ParticleSystem::makeEmptyCopy() const { return ParticleSystem::create(); }

void ParticleSystem::copyFrom(const Node& other) {
    Node::copyFrom(other);
    if (auto* o = dynamic_cast<const ParticleSystem*>(&other)) {
        // The description is shared rather than copied, which works because it is const; changing
        // one system's description replaces its pointer and leaves the other's alone.
        description_ = o->description_;
        file_ = o->file_;
        autoRemove_ = o->autoRemove_;
        // Makes picture() look the texture up afresh; it also clears the old `picture_` before
        // doing so.
        pictureResolved_ = false;
        resetSystem();  // a copy starts from time zero with its own random sequence
    }
}

}  // namespace eng
