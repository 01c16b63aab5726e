// The embedded static data of the seven episodes: every count of the per-episode table (hint and answer
// pairs, the info lines that exist and those that do not, item settings, hint pictures, languages), the
// orders of their own, the exceptions of the picture maps, the single-blank texts, and the blank before a
// colon that one shipped item-settings text keeps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "game/data/JSONNode.h"
#include "game/episodes/Episodes.h"
#include "game/room/MainScene.h"

namespace {

using ojson = nlohmann::ordered_json;

// One row of the expectations table. The per-episode test walks these rows and compares every
// field with the data load() returns for `name`.
struct Expected {
    const char* name;
    const char* defaultScene;
    // Kept as strings because some numbers have a suffix, such as "10_1". The test puts "hint_"
    // and "answer_" in front of them, so one list fixes the order of both.
    std::vector<std::string> numbers;  // the hint numbers in hint order
    std::vector<int> infos;            // the info lines that exist
    // In each row this holds the number just past the last info line. School2019 also lists 4, a
    // gap inside its run from 1 to 8.
    std::vector<int> noInfos;          // lines that must not exist
    // `pictures` is the size of the whole picture map, so the help icons and the info labels some
    // episodes keep there count as well.
    std::size_t items, pictures;
    std::vector<std::string> languages;
};

// Both ends are included: numbered(1, 24) gives the 24 strings "1" to "24". A `from` above `to`
// gives an empty list.
std::vector<std::string> numbered(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
}
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

// The language codes shared by six of the seven rows. Summer has "8" in addition and spells out
// its own list.
const std::vector<std::string> kFour = {"0", "1", "9", "19"};

const std::vector<Expected>& expectations() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // tests may keep references into it.
    static const std::vector<Expected> table = {
        {"Halloween", "s00_LoopAction", numbered(1, 24), range(1, 9), {10}, 4, 14, kFour},
        {"Hanabi", "s00",
         {"1", "2", "4", "7", "5", "13", "15", "11", "14", "18", "9", "10", "19", "3", "6", "8", "23", "26", "27",
          "28", "29", "30", "31", "32", "33", "16", "20", "24", "25", "34", "12", "21", "22", "35", "36", "37", "38",
          "17", "39", "40", "41", "42"},
         {1, 2}, {3}, 11, 28, kFour},
        {"Summer", "s00", numbered(1, 25), {1}, {2}, 7, 22, {"0", "1", "8", "9", "19"}},
        {"NewYear2019", "s00", numbered(1, 29), range(1, 7), {8}, 2, 31, kFour},
        {"School2019", "s00", numbered(1, 33), {1, 2, 3, 5, 6, 7, 8}, {4, 9}, 8, 43, kFour},
        {"Sleepy2019", "s00", numbered(1, 29), range(1, 9), {10}, 5, 28, kFour},
        {"LoveStory", "s00",
         {"2", "3", "4", "5", "6", "7", "8", "9", "10", "10_1", "11", "11_1", "12", "13", "14", "15", "16", "17",
          "17_1", "18", "19", "22", "1", "23", "24", "25", "20", "21", "21_1", "26", "29", "27", "28"},
         range(1, 6), {7}, 8, 34, kFour},
    };
    return table;
}

// An episode's layer together with its parsed JSON texts. `texts` is nested two deep, language
// code first and text key second. The layer is kept because some checks read its raw strings,
// which parsing would flatten.
struct Data {
    eng::Retained<MainScene> layer;
    ojson items, hints, answers, pictures, texts;
};

// ordered_json keeps object keys in the order of the source text. Malformed text makes parse()
// throw, and GoogleTest reports that as a failure of the calling test.
Data load(const std::string& name) {
    Data d;
    d.layer = glim::episodeStaticData(name);
    // With no layer, the JSON members stay null values, so a caller has to check `layer` before it
    // relies on them.
    if (!d.layer) return d;
    d.items = ojson::parse(d.layer->getS_ItemSettings());
    d.hints = ojson::parse(d.layer->getS_HintOrders());
    d.answers = ojson::parse(d.layer->getS_AnswerOrders());
    d.pictures = ojson::parse(d.layer->getS_HaPics());
    d.texts = ojson::parse(d.layer->getS_LocalStrings());
    return d;
}

// Looks for the seven names in the list rather than comparing the lists, so further names in
// episodeNames() do not fail the test.
TEST(EpisodeData, TheSevenEpisodesAreKnownByTheirNames) {
    std::set<std::string> names;
    for (const std::string& n : glim::episodeNames()) names.insert(n);
    for (const Expected& e : expectations()) EXPECT_TRUE(names.count(e.name)) << e.name;
}

TEST(EpisodeData, EveryCountOfThePerEpisodeTableHolds) {
    for (const Expected& e : expectations()) {
        SCOPED_TRACE(e.name);
        Data d = load(e.name);
        // ASSERT leaves the whole test, not just this round of the loop, so the rows after a
        // missing episode are not checked. It has to come before the first use of the layer.
        ASSERT_TRUE(d.layer);
        EXPECT_EQ(d.layer->getS_UDName(), e.name);
        EXPECT_EQ(d.layer->getS_DefaultScene(), e.defaultScene);

        std::vector<std::string> hints, answers;
        for (const std::string& n : e.numbers) {
            hints.push_back("hint_" + n);
            answers.push_back("answer_" + n);
        }
        // Comparing vectors checks order, number and duplicates in one step. Hanabi and LoveStory
        // depend on this, since their hints do not run in numeric order.
        EXPECT_EQ(d.hints.get<std::vector<std::string>>(), hints);
        EXPECT_EQ(d.answers.get<std::vector<std::string>>(), answers);

        EXPECT_EQ(d.items.size(), e.items);
        for (const auto& [item, settings] : d.items.items()) {
            // The suffix "_i.png" has six characters, so the size check demands a name in front of
            // it.
            EXPECT_TRUE(item.size() > 6 && item.ends_with("_i.png")) << item;
            // A combination is written under both partners, naming each other and the same product.
            if (settings.contains("combine")) {
                const std::string partner = settings["combine"][0];
                // The partner must be known to exist before it is indexed: operator[] on a
                // non-const JSON object inserts a null entry for a missing key, and that would
                // change the object while the loop walks it.
                ASSERT_TRUE(d.items.contains(partner)) << item << " combines with " << partner;
                EXPECT_EQ(d.items[partner]["combine"][0], item);
                EXPECT_EQ(d.items[partner]["combineItem"], settings["combineItem"]);
            }
        }

        EXPECT_EQ(d.pictures.size(), e.pictures);
        // value() returns its second argument when the key is missing, so an absent icon shows up
        // as a failed comparison instead of an exception.
        EXPECT_EQ(d.pictures.value("help_1", ""), "img/ui/icon_tap.png");
        EXPECT_EQ(d.pictures.value("help_2", ""), "img/ui/icon_2tap.png");
        EXPECT_EQ(d.pictures.value("help_3", ""), "img/ui/icon_hint.png");

        std::vector<std::string> languages;
        for (const auto& [code, t] : d.texts.items()) languages.push_back(code);
        // The order of languages in the data does not matter, so both lists are sorted. The codes
        // sort as text, which puts "19" before "9" on both sides alike.
        std::sort(languages.begin(), languages.end());
        std::vector<std::string> expectedLanguages = e.languages;
        std::sort(expectedLanguages.begin(), expectedLanguages.end());
        EXPECT_EQ(languages, expectedLanguages);

        // Every language carries the same keys: the pairs, the info lines, help and the video offer.
        std::set<std::string> keys(hints.begin(), hints.end());
        // Builds the full key set a language must have. For Halloween that is 24 hints, 24
        // answers, 9 info lines and the 6 fixed keys, 63 in total.
        keys.insert(answers.begin(), answers.end());
        for (int i : e.infos) keys.insert("info" + std::to_string(i));
        for (const char* k : {"help_1", "help_2", "help_3", "cancel", "play", "hint_text"}) keys.insert(k);
        for (const auto& [code, t] : d.texts.items()) {
            SCOPED_TRACE("language " + code);
            std::set<std::string> have;
            for (const auto& [k, v] : t.items()) {
                if (!k.starts_with("tip_")) have.insert(k);  // tips are named by the scene scripts
                // A text of one blank counts as non-empty here. Some answers consist of just that,
                // and their exact value has a test of its own below.
                EXPECT_TRUE(v.is_string() && !v.get<std::string>().empty()) << k;
            }
            // Set equality fails on a missing key and on a surplus one, so a key added to one
            // language has to be added to the others and to the expected set.
            EXPECT_EQ(have, keys);
            // The comparison above would catch such a line too; this check names the exact info
            // line that should be absent.
            for (int i : e.noInfos) EXPECT_FALSE(t.contains("info" + std::to_string(i))) << "info" << i;
            for (const char* k : {"help_1", "help_2", "help_3"})
                EXPECT_NE(t[k].get<std::string>().find('\n'), std::string::npos) << k << ": a title, a line break, the rest";
        }
    }
}

TEST(EpisodeData, PictureMapsKeepTheirListedExceptions) {
    struct Case {
        const char* episode;
        const char* key;
        const char* picture;  // "" : the key has no picture
    };
    // A sample of entries where the number in the key does not predict the picture. In Hanabi, for
    // instance, answers 13 and 14 show each other's numbers, and several answers have no picture.
    const Case cases[] = {
        {"Sleepy2019", "answer_13", "img/hint_images/a_h13.png"}, {"Sleepy2019", "answer_11", ""},
        {"Sleepy2019", "answer_28", ""},
        {"Halloween", "answer_22", "img/hint_images/a_h22.png"}, {"Halloween", "answer_2", ""},
        {"Hanabi", "answer_13", "img/hint_images/a_14.png"}, {"Hanabi", "answer_14", "img/hint_images/a_13.png"},
        {"Hanabi", "answer_42", "img/hint_images/a_42.png"}, {"Hanabi", "hint_32", "img/hint_images/a_h32.png"},
        {"Summer", "answer_13", "img/hint_images/a_10.png"}, {"Summer", "answer_25", "img/hint_images/a_19.png"},
        {"Summer", "answer_7", ""},
        {"NewYear2019", "answer_2", ""}, {"NewYear2019", "answer_29", "img/hint_images/a_h29.png"},
        {"School2019", "hint_15", "img/hint_images/h_h15.png"}, {"School2019", "answer_11", ""},
        {"School2019", "answer_30", ""},
        {"LoveStory", "answer_10_1", "img/hint_images/a_h10.png"},
        {"LoveStory", "answer_21_1", "img/hint_images/a_h21_1.png"},
        {"LoveStory", "hint_23", "img/hint_images/b_h23.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.episode) + " " + c.key);
        Data d = load(c.episode);
        // The default "" stands for a missing key, which is how the cases with an empty `picture`
        // assert absence.
        EXPECT_EQ(d.pictures.value(c.key, ""), c.picture);
    }
    // School2019 and LoveStory also keep labels of their info lines in the map.
    for (const auto& [episode, count] : {std::pair{"School2019", 7u}, std::pair{"LoveStory", 6u}}) {
        Data d = load(episode);
        unsigned labels = 0;
        // starts_with() gives a bool that adds 0 or 1. The expected 7 and 6 equal the number of
        // info lines these two episodes have in the table above.
        for (const auto& [k, v] : d.pictures.items()) labels += k.starts_with("info");
        EXPECT_EQ(labels, count) << episode;
    }
}

TEST(EpisodeData, TextsThatAreASingleBlankLetTheirPictureSpeak) {
    struct Case {
        const char* episode;
        std::vector<const char*> keys;
        std::vector<const char*> languages;
    };
    // A case covers each combination of its keys and languages. Hanabi and NewYear2019 have a
    // second row because some of their blanks stand in language "0" alone.
    const Case cases[] = {
        {"Sleepy2019", {"answer_2"}, {"0", "1", "9", "19"}},
        {"Hanabi", {"answer_32", "info2"}, {"0", "1", "9", "19"}},
        {"Hanabi", {"answer_7", "answer_12", "answer_13", "answer_26", "answer_29", "answer_36", "answer_42"}, {"0"}},
        {"NewYear2019", {"answer_1", "answer_4", "answer_9", "answer_10", "answer_11", "answer_12", "answer_13", "answer_19"},
         {"0", "1", "9", "19"}},
        {"NewYear2019", {"hint_29"}, {"0"}},
        {"School2019", {"answer_17", "answer_29", "answer_31", "hint_32"}, {"0", "1", "9", "19"}},
        {"LoveStory", {"answer_1", "answer_2", "answer_5", "answer_20", "answer_25", "answer_21_1"}, {"0", "1", "9", "19"}},
    };
    for (const Case& c : cases) {
        Data d = load(c.episode);
        // The default "" differs from the expected " ", so a key that is missing fails instead of
        // passing as blank.
        for (const char* lang : c.languages)
            for (const char* key : c.keys) EXPECT_EQ(d.texts[lang].value(key, ""), " ") << c.episode << " " << lang << " " << key;
    }
    // The English-only blanks are written out in the other languages.
    Data hanabi = load("Hanabi");
    // The default is turned round here: a missing key yields " " and fails, so the check passes
    // only for a text that exists and is not a single blank.
    EXPECT_NE(hanabi.texts["1"].value("answer_7", " "), " ");
    Data newYear = load("NewYear2019");
    EXPECT_NE(newYear.texts["9"].value("hint_29", " "), " ");
}

TEST(EpisodeData, TheSleepyItemSettingsAreTheFiveEntriesOfTheEpisode) {
    Data d = load("Sleepy2019");
    // Four of the five entries are the two halves of two combinations, each half naming the other
    // and the shared product. Comparing the whole object also catches an extra entry or member.
    const ojson expected = ojson::parse(R"({
        "s02_p02_dao_i.png": {"combine": ["s04_box_i.png"], "combineItem": ["s01_p01_boxfull_i.png"],
                              "hints": ["hint_11", "answer_11"]},
        "s04_box_i.png": {"combine": ["s02_p02_dao_i.png"], "combineItem": ["s01_p01_boxfull_i.png"],
                          "hints": ["hint_11", "answer_11"]},
        "s01_p01_boxempty_i.png": {"getshowpreview": true, "pop": ["s01_p02_box_empty"]},
        "s01_p01_matchbox_i.png": {"combine": ["s03_p05_match_i.png"], "combineItem": ["s02_p03_fire_i.png"]},
        "s03_p05_match_i.png": {"combine": ["s01_p01_matchbox_i.png"], "combineItem": ["s02_p03_fire_i.png"]}})");
    EXPECT_EQ(d.items, expected);
}

TEST(EpisodeData, TheShippedBlankBeforeAColonStaysAndParsesLikeOneWithout) {
    Data d = load("NewYear2019");
    const std::string text = d.layer->getS_ItemSettings();
    const std::string blank = "\"s01_p03_citie_tuoluo_tuoluo_i.png\" :";
    // The search runs on the raw text, because a parsed tree no longer shows the blank between key
    // and colon.
    const std::size_t at = text.find(blank);
    ASSERT_NE(at, std::string::npos) << text;
    std::string without = text;
    // `blank` ends in a blank and a colon, so the blank sits at its size minus 2. One character is
    // erased and the colon stays.
    without.erase(at + blank.size() - 2, 1);
    // The game's reader sees the same two entries with the same members in both texts.
    eng::Retained<JSONNode> a(JSONNode::parse(text)), b(JSONNode::parse(without));
    for (JSONNode* tree : {a.get(), b.get()}) {
        ASSERT_EQ(tree->size(), 2u);
        for (const char* item : {"s04_p06_bianzi_bianzi_i.png", "s01_p03_citie_tuoluo_tuoluo_i.png"}) {
            JSONNode* entry = tree->objectForKey(item, false);
            // Stops the test before the next line would use a null entry.
            ASSERT_NE(entry, nullptr) << item;
            EXPECT_EQ(entry->objectForKey("combineItem", true)->objectAt(0, true)->as_string(),
                      "s01_p03_citie_tuoluo_tuoluo2_i.png");
        }
    }
    // Looks up the entry whose key stands before the blank, in the tree of the unchanged text.
    // Finding it under the plain name shows that the blank did not become part of the key.
    EXPECT_EQ(a->objectForKey("s01_p03_citie_tuoluo_tuoluo_i.png", true)->objectForKey("combine", true)->objectAt(0, true)->as_string(),
              "s04_p06_bianzi_bianzi_i.png");
}

}  // namespace
