// The built-in table: the seven local episodes, then five titles of the collection offered through the
// store. Banners for the local episodes only.
#include "game/lobby/GameLobbyTable.h"

namespace lobby {

// Holds the lobby's default game table as JSON texts, which GameLobby parses while it builds and
// walks in the order given here. That order becomes the order of the billboard pages and of the
// grid cells, two to a row. The values decide how a title is treated: dltype "0" starts the
// episode named by local_name, while "2" opens the store page of track_id_android. An empty
// icon_big keeps a title off the billboard. Callers get a constant reference to one shared table,
// and GameLobby copies it into its own member.
const std::vector<std::string>& builtInTable() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Numbers are written as strings because the lobby reads each value as text and
    // converts state and dltype afterwards. A local_name has to match the episode's folder below
    // "res/" and also begins the key of its saved play state. The state given here shows only
    // until the player has a stored one, and store titles do not use it for their badge.
    static const std::vector<std::string> table = {
        R"({"app_name_cn":"放学后","app_name_jp":"放課後","app_name_en":"After School","icon_small":"img/lobby/icons/icon_school2019.png","icon_big":"img/lobby/banners/banner_school2019.png","download_url":"","local_name":"School2019","track_id_ios":"","track_id_android":"","state":"1","dltype":"0"})",
        R"({"app_name_cn":"情书","app_name_jp":"ラブレター","app_name_en":"Love Letter","icon_small":"img/lobby/icons/icon_lovestory.png","icon_big":"img/lobby/banners/banner_lovestory.png","download_url":"","local_name":"LoveStory","track_id_ios":"","track_id_android":"","state":"1","dltype":"0"})",
        R"({"app_name_cn":"沉睡小镇","app_name_jp":"眠りの町","app_name_en":"Sleepy Town","icon_small":"img/lobby/icons/icon_sleepy2019.png","icon_big":"img/lobby/banners/banner_sleepy2019.png","download_url":"","local_name":"Sleepy2019","track_id_ios":"","track_id_android":"","state":"1","dltype":"0"})",
        R"({"app_name_cn":"新年","app_name_jp":"お正月","app_name_en":"New Year","icon_small":"img/lobby/icons/icon_newyear2019.png","icon_big":"img/lobby/banners/banner_newyear2019.png","download_url":"","local_name":"NewYear2019","track_id_ios":"","track_id_android":"","state":"1","dltype":"0"})",
        R"({"app_name_cn":"万圣节","app_name_jp":"ハロウィン","app_name_en":"Halloween","icon_small":"img/lobby/icons/icon_halloween.png","icon_big":"img/lobby/banners/banner_halloween.png","download_url":"","local_name":"Halloween","track_id_ios":"","track_id_android":"","state":"1","dltype":"0"})",
        R"({"app_name_cn":"夏日","app_name_jp":"夏休み","app_name_en":"Summer","icon_small":"img/lobby/icons/icon_summer.png","icon_big":"img/lobby/banners/banner_summer.png","download_url":"","local_name":"Summer","track_id_ios":"","track_id_android":"","state":"1","dltype":"0"})",
        R"({"app_name_cn":"花火大会","app_name_jp":"花火大会","app_name_en":"Fireworks","icon_small":"img/lobby/icons/icon_hanabi.png","icon_big":"img/lobby/banners/banner_hanabi.png","download_url":"","local_name":"Hanabi","track_id_ios":"","track_id_android":"","state":"1","dltype":"0"})",
        R"({"app_name_cn":"灯塔","app_name_jp":"灯台","app_name_en":"Lighthouse","icon_small":"img/lobby/icons/icon_lighthouse.png","icon_big":"","download_url":"","local_name":"","track_id_ios":"","track_id_android":"com.glimmerhold.lighthouse","state":"0","dltype":"2"})",
        R"({"app_name_cn":"钟表阁楼","app_name_jp":"時計の屋根裏","app_name_en":"Clock Attic","icon_small":"img/lobby/icons/icon_clock_attic.png","icon_big":"","download_url":"","local_name":"","track_id_ios":"","track_id_android":"com.glimmerhold.clockattic","state":"0","dltype":"2"})",
        R"({"app_name_cn":"潮汐站","app_name_jp":"潮だまり","app_name_en":"Tidepool","icon_small":"img/lobby/icons/icon_tidepool.png","icon_big":"","download_url":"","local_name":"","track_id_ios":"","track_id_android":"com.glimmerhold.tidepool","state":"0","dltype":"2"})",
        R"({"app_name_cn":"九号温室","app_name_jp":"第九温室","app_name_en":"Greenhouse 9","icon_small":"img/lobby/icons/icon_greenhouse.png","icon_big":"","download_url":"","local_name":"","track_id_ios":"","track_id_android":"com.glimmerhold.greenhouse","state":"0","dltype":"2"})",
        R"({"app_name_cn":"月亮旅馆","app_name_jp":"月のホテル","app_name_en":"Moon Hotel","icon_small":"img/lobby/icons/icon_moon_hotel.png","icon_big":"","download_url":"","local_name":"","track_id_ios":"","track_id_android":"com.glimmerhold.moonhotel","state":"0","dltype":"2"})",
    };
    return table;
}

}  // namespace lobby
