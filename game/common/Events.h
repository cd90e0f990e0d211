#pragma once
// Analytics event names.
namespace game::events {

inline constexpr const char* kGamePlayStart = "game_play_start";
inline constexpr const char* kCutSceneSkip = "cut_scene_skip";

}  // namespace game::events
