// EpisodeData: JSON texts of the data files, compact, key order kept.
#include "tools/content/EpisodeData.h"

#include "game/room/MainScene.h"

namespace tools {

namespace {
std::string compact(const SourceFile& f, const char* fallback) { return f.ok() ? f.doc.dump() : fallback; }
}  // namespace

EpisodeData EpisodeData::of(const ContentFolder& episode) {
    EpisodeData d;
    d.itemSettings = compact(episode.data.at("item_settings"), "{}");
    d.hintOrders = compact(episode.data.at("hint_orders"), "[]");
    d.answerOrders = compact(episode.data.at("answer_orders"), "[]");
    d.hintPictures = compact(episode.data.at("hint_pictures"), "{}");
    ojson texts = ojson::object();
    for (const auto& [lang, file] : episode.texts)  // a map: ascending language numbers, as the build joins them
        texts[std::to_string(lang)] = file.ok() ? file.doc : ojson::object();
    d.localStrings = texts.dump();
    d.udName = episode.name;
    d.defaultScene = episode.defaultScene;
    return d;
}

void EpisodeData::install(MainScene& scene) const {
    scene.setS_ItemSettings(itemSettings);
    scene.setS_HintOrders(hintOrders);
    scene.setS_AnswerOrders(answerOrders);
    scene.setS_HaPics(hintPictures);
    scene.setS_LocalStrings(localStrings);
    scene.setS_UDName(udName);
    scene.setS_DefaultScene(defaultScene);
}

}  // namespace tools
