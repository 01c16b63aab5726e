// ContentFolder: reading an episode's or the lobby's sources without building them.
#include "tools/content/ContentFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "tools/lib/Files.h"
#include "tools/lib/SceneCompiler.h"

namespace fs = std::filesystem;

namespace tools {

namespace {

// The size test comes first because the subtraction would wrap for a string shorter than the
// suffix.
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Reads and indexes one JSON source (comments allowed, as in every source the tools read).
SourceFile readSource(const fs::path& path, std::vector<Diagnostic>& problems) {
    // There are three outcomes. A missing file comes back with its path set and present false; an
    // unreadable or malformed one has present true and an entry in problems; a good one has both
    // doc and text filled.
    SourceFile f;
    f.path = path.lexically_normal().string();
    std::error_code ec;
    // Absence is not reported as a problem, since callers ask for files by fixed names that a
    // folder may lack.
    if (!fs::is_regular_file(path, ec)) return f;
    f.present = true;
    std::string why;
    std::optional<std::string> bytes = readFile(f.path, &why);
    if (!bytes) {
        problems.push_back({f.path, {}, "cannot read: " + why});
        return f;
    }
    std::string text = blankLineComments(*bytes);
    // A byte order mark becomes three spaces instead of being erased, so the bytes after it keep
    // their offsets and reported places stay right.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.replace(0, 3, "   ");
    try {
        f.doc = ojson::parse(text);
    } catch (const ojson::parse_error& e) {
        // The parser counts bytes from 1 and placeOfOffset gets an offset from 0: byte 1 becomes
        // 0, and a byte of 0 stays 0 instead of wrapping.
        problems.push_back({f.path, placeOfOffset(text, e.byte > 0 ? e.byte - 1 : 0),
                            "not valid JSON: " + std::string(e.what())});
        return f;
    }
    SourceText::Problem problem;
    // A second pass over the same text records where values stand. If it fails, doc is reset too,
    // so no caller gets values without places for them.
    f.text = SourceText::index(text, &problem);
    if (!f.text) {
        problems.push_back({f.path, placeOfOffset(text, problem.offset), problem.message});
        f.doc = nullptr;
    }
    return f;
}

// Lists regular files only, and nothing for a missing folder. Directory iteration has no fixed
// order, so sorting keeps results and problem lists the same from run to run.
std::vector<fs::path> sortedEntries(const fs::path& dir, bool recursive) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    if (recursive) {
        for (const auto& e : fs::recursive_directory_iterator(dir, ec))
            if (e.is_regular_file()) out.push_back(e.path());
    } else {
        for (const auto& e : fs::directory_iterator(dir, ec))
            if (e.is_regular_file()) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The frames an atlas list makes from the pictures the folder builds (the same rule as the build).
void readAtlasList(const fs::path& path, ContentFolder& folder, const std::set<std::string>& pictures) {
    SourceFile list = readSource(path, folder.problems);
    if (!list.ok()) return;
    // A missing key gives a null value, which fails the array test below and so gets the same
    // message as a value of the wrong type.
    const ojson& inputs = list.doc.contains("inputs") ? list.doc["inputs"] : ojson();
    if (!inputs.is_array()) {
        folder.problems.push_back({list.path, list.text->placeOf(""), "expected {\"inputs\": [picture paths], \"base\": folder}"});
        return;
    }
    std::string base = list.doc.value("base", std::string());
    // The closing slash limits the match to whole folder names: base img/ui turns img/ui/ok.png
    // into frame ok.png but does not match img/uikit/a.png. An empty base matches every picture
    // and strips nothing.
    if (!base.empty() && base.back() != '/') base += '/';
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // An entry that is not a string becomes empty, matches nothing and is reported. An entry
        // ending in a slash takes every picture below that folder; without the slash it must equal
        // one picture's whole path.
        const std::string entry = inputs[i].is_string() ? inputs[i].get<std::string>() : std::string();
        std::vector<std::string> chosen;
        for (const std::string& p : pictures)
            if (!entry.empty() && (p == entry || (entry.back() == '/' && p.compare(0, entry.size(), entry) == 0)))
                chosen.push_back(p);
        if (chosen.empty())
            folder.problems.push_back({list.path, list.text->placeOf(pointerJoin("/inputs", i)),
                                       "the atlas list names \"" + entry + "\", but the build makes no PNG picture there"});
        for (const std::string& p : chosen)
            if (p.compare(0, base.size(), base) == 0) folder.frames.insert(p.substr(base.size()));
    }
}

}  // namespace

std::string SourceFile::place(const std::string& pointer) const {
    if (!text) return path;
    TextPlace p = text->placeOf(pointer);
    return path + ":" + std::to_string(p.line) + ":" + std::to_string(p.column);
}

// Gathers problems and carries on, so one bad source does not hide the others. The names put in
// files are those the build would produce, worked out from the source names. Art has to be scanned
// before atlases, which choose from its pictures.
ContentFolder ContentFolder::read(const std::string& dirName) {
    ContentFolder folder;
    const fs::path dir(dirName);
    folder.dir = dir.lexically_normal().string();
    folder.name = folderName(dirName);

    for (const fs::path& p : sortedEntries(dir / "scenes", false)) {
        const std::string file = p.filename().string();
        if (!endsWith(file, ".scene.json")) continue;
        SceneSource scene;
        scene.name = file.substr(0, file.size() - std::string(".scene.json").size());
        scene.file = readSource(p, folder.problems);
        // A scene that parses is also compiled, just to learn whether it can be: the result's ok
        // flag and error are kept here.
        if (scene.file.ok()) {
            std::string why;
            SceneCompileResult compiled = compileScene(*readFile(p.string(), &why), scene.file.path);
            scene.compiles = compiled.ok;
            if (!compiled.ok) folder.problems.push_back(compiled.error);
        }
        folder.scenes.emplace(scene.name, std::move(scene));
    }

    for (const char* name : {"item_settings", "hint_orders", "answer_orders", "hint_pictures"})
        folder.data[name] = readSource(dir / "data" / (std::string(name) + ".json"), folder.problems);
    {
        std::string why;
        // A missing file, or one holding only spaces and line breaks, leaves defaultScene as it
        // was and reports nothing.
        if (auto text = readFile((dir / "data" / "default_scene.txt").string(), &why)) {
            std::string s = *text;
            s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '\n' || c == '\r' || c == ' '; }), s.end());
            if (!s.empty()) folder.defaultScene = s;
        }
    }
    for (const fs::path& p : sortedEntries(dir / "texts", false)) {
        // Only stems of one to six digits pass, so stoi can neither throw nor overflow. 007.json
        // and 7.json share the key 7, and the later in sorted order replaces the other.
        const std::string stem = p.stem().string();
        if (p.extension() != ".json" || stem.empty() ||
            !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }) || stem.size() > 6)
            continue;
        folder.texts[std::stoi(stem)] = readSource(p, folder.problems);
    }

    std::set<std::string> pictures;  // PNG outputs, the only ones an atlas can pack
    for (const fs::path& p : sortedEntries(dir / "art", true)) {
        std::string rel = p.lexically_relative(dir / "art").generic_string();
        // This test must precede the plain .svg one, which would match as well: a/b.jpg.svg gives
        // img/a/b.jpg, while a/b.svg gives img/a/b.png.
        if (endsWith(rel, ".jpg.svg")) {
            folder.files.insert("img/" + rel.substr(0, rel.size() - 4));
        } else if (endsWith(rel, ".svg")) {
            rel = "img/" + rel.substr(0, rel.size() - 4) + ".png";
            folder.files.insert(rel);
            pictures.insert(rel);
        } else if (endsWith(rel, ".png") || endsWith(rel, ".jpg")) {
            folder.files.insert("img/" + rel);
            if (endsWith(rel, ".png")) pictures.insert("img/" + rel);
        }
    }
    // stem() drops just the last extension, so door.ogg.sox is listed as door.ogg.
    for (const fs::path& p : sortedEntries(dir / "sounds", false))
        if (p.extension() == ".sox") folder.files.insert(p.stem().string());
    for (const fs::path& p : sortedEntries(dir / "files", true))
        folder.files.insert(p.lexically_relative(dir / "files").generic_string());
    for (const fs::path& p : sortedEntries(dir / "atlases", false)) {
        const std::string file = p.filename().string();
        if (!endsWith(file, ".atlas.json")) continue;
        // By now the picture set is complete. The atlas's .plist and .png are listed below even
        // when its list has problems.
        readAtlasList(p, folder, pictures);
        const std::string atlas = file.substr(0, file.size() - std::string(".atlas.json").size());
        folder.files.insert(atlas + ".plist");
        folder.files.insert(atlas + ".png");
    }
    return folder;
}

std::string defaultContentDir() { return (fs::path(GLIM_SOURCE_DIR) / "content").string(); }

std::vector<std::string> listEpisodes(const std::string& contentDir) {
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list through ec. The lobby and names starting
    // with an underscore or a dot are not counted as episodes.
    for (const auto& e : fs::directory_iterator(contentDir, ec)) {
        const std::string name = e.path().filename().string();
        if (!e.is_directory() || name == "lobby" || name.empty() || name[0] == '_' || name[0] == '.') continue;
        out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string folderName(const std::string& dir) {
    fs::path p = fs::path(dir).lexically_normal();
    // A trailing slash leaves the file name empty, so content/ep1/ is first cut to content/ep1 and
    // gives ep1.
    if (p.filename().empty()) p = p.parent_path();
    return p.filename().string();
}

}  // namespace tools
