#pragma once
// Build indexes and the names the game loads scenes by or compares them with.
namespace game::scenes {

inline constexpr int kFirstScreen = 0;
inline constexpr int kMainMenu = 1;
inline constexpr int kGameplay = 2;

inline constexpr const char* kFirstScreenName = "FirstScreen";
inline constexpr const char* kMainMenuName = "MainScenee";
inline constexpr const char* kMainMenuLoad = "MainMenu";
inline constexpr const char* kGameplayName = "final city environment new";
inline constexpr const char* kGameplayLoad = "GameScene";

}  // namespace game::scenes
