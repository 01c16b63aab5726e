// ParticleSystem: a node that emits, moves and draws small fading pictures (sparks, flames, fireworks),
// described by a particle file (docs/scene-format.md, "Particle descriptions").
//
// Contract:
//  - create(file) reads the description through the file system (parsed once per full path, see
//    clearParticleCache()), and returns null with the file, place and what was expected in *error when
//    it is missing or malformed. create() makes a system that emits nothing until setDescription().
//  - A system is active from creation. It simulates only while it is part of the running scene: it
//    schedules its per-frame update when it enters and drops it when it leaves. Each frame it ages and
//    moves its particles, removes the expired ones, then emits new ones at the rate of the description
//    (the count emitted after t seconds of activity is floor(rate * t), skipping those that find no
//    free slot when maxParticles are alive).
//  - A finite duration ends emission after that many seconds of activity; the particles already out
//    live on. stopSystem() ends emission at once. resetSystem() clears every particle and starts again
//    from time zero. isFinished(): no longer emitting and no particle left.
//  - With setAutoRemoveOnFinish(true) a finished system removes itself from its parent in that frame
//    (it stays alive until the end of the frame, so the update that removes it finishes safely).
//  - Randomness comes from the system's own generator: the same seed, description and frame steps give
//    the same particles, on every machine. A new system takes the next seed of a process-wide sequence;
//    setRandomSeed() fixes it (tests, replays).
//  - Emission angle is in degrees counter-clockwise from +x (90 is straight up), as artists describe
//    sprays; this differs from node rotation, which is clockwise.
//  - Free particles (the default) stay where they were emitted in the world when the emitter moves, so a
//    moving rocket leaves a trail; relative ones move with the emitter.
//  - Drawing: each particle is its picture (the description's texture, else a soft round dot) centred
//    on its position, sized `size` across, tinted with its colour times the node's colour, at its alpha
//    times the cascaded opacity.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/resources/ResourceError.h"
#include "engine/scene/Node.h"
#include "engine/ui/PictureSource.h"

namespace eng {

class FileSystem;

// 0..1 colour with alpha, the unit particles interpolate in.
struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const ParticleColor&) const = default;
};

struct ParticleDescription {
    enum class Positions { Free, Relative };

    int maxParticles = 100;          // alive at once, 1..10000
    float duration = -1;             // seconds of emission; -1: forever
    float emissionRate = -1;         // particles a second; -1: maxParticles / lifetime
    float lifetime = 1, lifetimeVariance = 0;  // seconds
    float speed = 100, speedVariance = 0;      // design units a second
    float angle = 90, angleVariance = 0;       // degrees, counter-clockwise from +x
    Vec2 gravity;                    // design units a second², y up
    Vec2 positionVariance;           // emission point spread around the node's origin, ± each axis
    float startSize = 16, startSizeVariance = 0;
    float endSize = -1, endSizeVariance = 0;   // -1: the start size (no change)
    ParticleColor startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    ParticleColor endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
    std::string texture;             // picture name (frame first, then file); empty: a soft dot
    Positions positions = Positions::Free;

    // The rate emission runs at.
    float effectiveRate() const;
};

// Reads a description from text (`file` names it in messages). False with *error on any mistake.
bool parseParticleDescription(const std::string& text, const std::string& file, ParticleDescription& out,
                              ResourceError* error);
// Finds, reads and parses a description, from the cache when it was read before.
std::shared_ptr<const ParticleDescription> loadParticleDescription(FileSystem& fs, const std::string& file,
                                                                   ResourceError* error);
// Forgets every description read so far (the next create reads the file again).
void clearParticleCache();

// The generator: SplitMix64, small, fast, and the same everywhere.
class ParticleRandom {
public:
    explicit ParticleRandom(std::uint64_t seed = 0) : state_(seed) {}
    void seed(std::uint64_t s) { state_ = s; }
    std::uint64_t next();
    // Uniform in [0, 1).
    float unit();
    // Uniform in [-1, 1).
    float symmetric() { return unit() * 2.0f - 1.0f; }

private:
    std::uint64_t state_;
};

class ParticleSystem : public Node {
public:
    struct Particle {
        Vec2 position;       // world space (free) or the node's space (relative)
        Vec2 velocity;
        float age = 0, lifetime = 1;
        float startSize = 0, endSize = 0;
        ParticleColor startColor, endColor;

        float progress() const { return lifetime > 0 ? age / lifetime : 1.0f; }
        float size() const { return startSize + (endSize - startSize) * progress(); }
        ParticleColor color() const;
    };

    // An empty system: emits nothing until it gets a description.
    static ParticleSystem* create();
    // A system described by `file` (FileSystem::instance()); null with *error when it cannot be read.
    static ParticleSystem* create(const std::string& file, ResourceError* error = nullptr);
    static ParticleSystem* create(const ParticleDescription& description);

    const char* typeName() const override { return "Particles"; }

    void setDescription(const ParticleDescription& description);
    void setDescription(std::shared_ptr<const ParticleDescription> description);
    const ParticleDescription* getDescription() const { return description_.get(); }
    // The description file this system was made from ("" when none).
    const std::string& getFile() const { return file_; }
    void setFile(const std::string& file) { file_ = file; }

    void stopSystem();
    void resetSystem();
    bool isActive() const { return active_; }
    bool isFinished() const { return !active_ && particles_.empty(); }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    void setRandomSeed(std::uint64_t seed) { random_.seed(seed); }

    std::size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    // Particles emitted since the last reset (emissions that found every place taken are not counted).
    std::uint64_t getEmittedCount() const { return emitted_; }
    // Seconds of emission since the last reset.
    double getElapsed() const { return elapsed_; }

    // One simulation step; update() calls it every frame while the system runs.
    void advance(float dt);
    void update(float dt) override { advance(dt); }
    void onEnter() override;
    void onExit() override;
    void draw(const DrawState& state) override;

protected:
    ParticleSystem();
    Node* makeEmptyCopy() const override;
    void copyFrom(const Node& other) override;

private:
    void emitOne();
    const PictureRef& picture();

    std::shared_ptr<const ParticleDescription> description_;
    std::string file_;
    std::vector<Particle> particles_;
    ParticleRandom random_;
    bool active_ = true;
    bool autoRemove_ = false;
    double elapsed_ = 0;          // seconds of emission so far
    std::uint64_t due_ = 0;       // emissions due so far (emitted or skipped)
    std::uint64_t emitted_ = 0;
    PictureRef picture_;
    bool pictureResolved_ = false;
};

}  // namespace eng
