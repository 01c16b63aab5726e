// SceneReader: turns scene files (docs/scene-format.md) into node trees and their timelines.
//
// Contract:
//  - load(fileName) finds the file through the file system's search paths and returns its root node,
//    autoreleased, with every node of the file built into the engine's classes (Node, Layer, Sprite,
//    ImageView, Button, Text, Panel, ScrollView, PageView, ListView, ParticleSystem), every property set,
//    custom data byte for byte, timeline ids, and children in file order. On any failure it returns
//    null and lastError() names the file, line, column and what was expected; a malformed file gives
//    no tree at all. Never throws, never crashes on bad input.
//  - loadTimeline(fileName) returns a new Timeline (autoreleased) over the file's timeline, ready to be
//    run on the node load() returned; null with lastError() when the file cannot be read or has none.
//  - Each file is read and checked once: the checked description is cached under the file's full path
//    (so changing the search paths finds the right file), and later loads and timelines of the same file
//    only build. clearCache() forgets every description (content changed on disk, memory to give back);
//    trees and timelines already made are not affected.
//  - Pictures the file names are looked up while building, through the installed picture source; one that
//    cannot be found leaves its node without a picture (atlases may be loaded later). A particle file that
//    cannot be read leaves the Particles node without emission. Neither is an error of the scene file.
//  - lastError() describes the last failed call and is cleared by every successful one.
//  - Main thread only (nodes are made and autoreleased on the frame's pool).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/resources/ResourceError.h"
#include "engine/resources/SceneDescription.h"

namespace eng {

class FileSystem;
class Node;
class Timeline;

class SceneReader {
public:
    // The reader the game uses, on FileSystem::instance().
    static SceneReader& instance();

    // A reader of its own (tests, tools); `fs` is borrowed and must outlive it.
    explicit SceneReader(FileSystem& fs);
    SceneReader(const SceneReader&) = delete;
    SceneReader& operator=(const SceneReader&) = delete;

    Node* load(const std::string& fileName);
    Timeline* loadTimeline(const std::string& fileName);
    const ResourceError& lastError() const { return error_; }

    // The checked description of a file (from the cache when it was read before); null with lastError().
    std::shared_ptr<const SceneDescription> describe(const std::string& fileName);

    void clearCache() { cache_.clear(); }
    std::size_t cachedFileCount() const { return cache_.size(); }

    // Builds a tree from a description (autoreleased root); particle files are read through this reader's
    // file system. Never fails for a checked description.
    Node* build(const SceneDescription& description);

private:
    FileSystem& fs_;
    std::unordered_map<std::string, std::shared_ptr<const SceneDescription>> cache_;
    ResourceError error_;
};

}  // namespace eng
