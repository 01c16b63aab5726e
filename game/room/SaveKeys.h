// The words of the key-value store keys. Episode keys are the episode's S_UDName followed by the word;
// the two sound settings are global. One place, so that a save written by one screen is read by another.
#pragma once

namespace savekey {
inline constexpr const char* kBagItems = "bagItemsString";
inline constexpr const char* kStoredSceneInfos = "storedSceneInfosString";
inline constexpr const char* kHadRequires = "hadRequiresString";
inline constexpr const char* kHadTriggers = "hadTriggersString";
inline constexpr const char* kHintOrder = "hintOrderString";
inline constexpr const char* kAnswerOrder = "answerOrderString";
inline constexpr const char* kCurrentHint = "setCurrentHint";
inline constexpr const char* kCurrentAnswer = "setCurrentAnswer";
inline constexpr const char* kCurrentScene = "currentScene";
inline constexpr const char* kNewBieTag = "kNewBieTag";
inline constexpr const char* kOpenFirstDoor = "openFirstDoor";
inline constexpr const char* kMoreAppInfos = "kMoreAppInfos";
inline constexpr const char* kGameState = "game_state";
// Global.
inline constexpr const char* kSoundEnable = "soundEnable";
inline constexpr const char* kBGMEnable = "BGMEnable";
}  // namespace savekey
