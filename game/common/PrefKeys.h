/*
 * Gives each stored preference one constant, so code that reads a value and code that writes it
 * can share the same key. The strings tie the game to data already saved: altering one makes the
 * old value unreachable under the new key.
 */
#pragma once
// Preference keys of the game, spelled as they are stored.
namespace game::prefs {

inline constexpr const char* kCash = "Cash";
inline constexpr const char* kPlayerShowel = "PlayerShowel";
// The unusual spelling here and in the keys below is part of the key and must stay.
inline constexpr const char* kFirtsAttack = "FirtsAttack";
inline constexpr const char* kFirtsGrab = "FirtsGrab";
inline constexpr const char* kCompleteToturail = "completeToturail";
inline constexpr const char* kCutscene = "cutscene";
inline constexpr const char* kBeforeHouse = "beforeHouse";
inline constexpr const char* kMaterialRed = "materialred";
// Word order differs from "materialred", so neither key can be built from the other's pattern.
inline constexpr const char* kGreenMaterail = "greenmaterail";
inline constexpr const char* kCurrentLevelIndex = "CurrentLevelIndex";
inline constexpr const char* kLevel = "Level";
inline constexpr const char* kMode = "mode";
inline constexpr const char* kCoins = "coins";
inline constexpr const char* kGems = "gems";
inline constexpr const char* kSelectedAvatarIndex = "SelectedAvatarIndex";
inline constexpr const char* kSelectedCountryIndex = "SelectedCountryIndex";
inline constexpr const char* kPlayerName = "PlayerName";
inline constexpr const char* kMusicOn = "MusicOn";
inline constexpr const char* kSoundOn = "SoundOn";
inline constexpr const char* kConsentAd = "ConsentAd";
inline constexpr const char* kPrivacy = "privacy";

}  // namespace game::prefs
