// The lobby's built-in game table: one JSON object text per title, in the order shown.
//
// Keys (all values JSON strings; "state" and "dltype" hold decimal numbers):
//   app_name_cn, app_name_jp, app_name_en  the title for a Chinese, a Japanese and any other device
//   icon_small                             the grid icon (a picture file)
//   icon_big                               the billboard banner (a picture file); "" for no banner
//   download_url, track_id_ios             not read
//   local_name                             the episode to start; "" for titles not in this application
//   track_id_android                       the store id handed to the product page
//   state                                  the play state shown before the player started the title
//   dltype                                 2: a title offered through the store; anything else: local
#pragma once

#include <string>
#include <vector>

namespace lobby {

const std::vector<std::string>& builtInTable();

}  // namespace lobby
