/*
 * Gives the tag strings one spelling in C++ so that lookups and comparisons share it. Sattings,
 * for example, passes kMusic and kSfx to findWithTag to reach its audio sources. Tags are matched
 * as text, so odd spellings and case, as in NewCarTeftEnter or the lower-case sfx, must stay the
 * same as in the scenes; a mismatch still compiles.
 */
#pragma once
// Object tags that scenes set and components test.
namespace game::tags {

inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kMainCamera = "MainCamera";
inline constexpr const char* kCar = "Car";
inline constexpr const char* kItems = "Items";
inline constexpr const char* kDoor = "Door";
inline constexpr const char* kDrwDor = "DrwDor";
inline constexpr const char* kDrwDorF = "DrwDorF";
inline constexpr const char* kHit = "Hit";
inline constexpr const char* kCrouchInstr = "CrouchInstr";
inline constexpr const char* kCallInstr = "CallInstr";
inline constexpr const char* kCarEnter = "CarEnter";
inline constexpr const char* kThrowItems = "ThrowItems";
inline constexpr const char* kSaleEnter = "SaleEnter";
inline constexpr const char* kSaleExit = "SaleExit";
inline constexpr const char* kNewSaleEnter = "NewSaleEnter";
inline constexpr const char* kNewCarTeftEnter = "NewCarTeftEnter";
inline constexpr const char* kNewCarTeftSale = "NewCarTeftSale";
inline constexpr const char* kPlayerCarExit = "PlayerCarExit";
inline constexpr const char* kPlayerCarExit1 = "PlayerCarExit1";
inline constexpr const char* kFinish = "Finish";
inline constexpr const char* kAxe = "Axe";
inline constexpr const char* kMusic = "Music";
inline constexpr const char* kSfx = "sfx";

}  // namespace game::tags
