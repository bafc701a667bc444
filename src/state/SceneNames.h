// The names under which the scenes are loaded.
#pragma once

namespace vomple {

inline constexpr const char* kFirstScene = "FirstScene";
inline constexpr const char* kHomeScene = "SplashScene-HomeComing";
inline constexpr const char* kBoardScene = "GamePlayScene";
inline constexpr const char* kAvatarScene = "AvatarCreatorScene";
inline constexpr const char* kLevelSelectionScene = "LevelSelection";
inline constexpr const char* kLevelLoadingScene = "GameLevelScene";

}  // namespace vomple
