/*
 * Keeps the event names as compile-time strings, in the plain form that sendEvent takes.
 */
#pragma once
// Analytics event names.
namespace game::events {

inline constexpr const char* kGamePlayStart = "game_play_start";
inline constexpr const char* kCutSceneSkip = "cut_scene_skip";
inline constexpr const char* kGamePlayFailed = "game_play_failed";
inline constexpr const char* kGamePlayCompleted = "game_play_completed";
// The double underscore is part of the name sent.
inline constexpr const char* kGamePlayRestart = "game_play_restart_btn__click";

}  // namespace game::events
