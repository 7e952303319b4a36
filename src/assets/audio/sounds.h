// The ids of the sound table that the program plays, for AudioSourceMgr::PlaySound.
#pragma once

namespace Sound {

// An id means something only through the sound table: FindSoundPath gives no file for a number
// that the table does not list.
inline constexpr int Click = 501;
inline constexpr int Coins = 516;
inline constexpr int Pop = 601;
inline constexpr int Swap = 602;
// The same number as Swap, so both names play one sound. A switch over these constants cannot have
// a case for each.
inline constexpr int SpellWings = 602;
inline constexpr int LevelClear = 608;
// The second and third star follow.
inline constexpr int FirstStarLands = 616;
// 617 and 618 belong to the second and third star, counted on from FirstStarLands, so they are in
// use although no constant names them.
inline constexpr int Bottle = 621;
inline constexpr int WallBounce = 627;
inline constexpr int Coin = 628;
inline constexpr int Ice = 629;
inline constexpr int Key = 632;
inline constexpr int Leaves = 633;
inline constexpr int Lightning = 634;
inline constexpr int Balloon = 635;
inline constexpr int Mine = 636;
inline constexpr int BoosterLoad = 640;
inline constexpr int FewMoves = 641;
inline constexpr int ShootBomb = 642;
inline constexpr int Shoot = 643;
inline constexpr int ShootRainbow = 644;
inline constexpr int ShootRocket = 645;
inline constexpr int Ready = 655;
inline constexpr int PopupOpen = 661;
inline constexpr int Copy = 681;
inline constexpr int WaterBomb = 682;
inline constexpr int Bomb = 683;
inline constexpr int Wings = 684;
inline constexpr int StarAppears = 685;
inline constexpr int Drop = 691;
inline constexpr int Praise = 701;
inline constexpr int Lose = 702;
inline constexpr int Wheel = 704;

// The numbers in this block have gaps, so a creature's sound cannot be computed from a
// neighbour's: HurtSparrow is 854, but HurtOwl is 856 and HurtTree is 901.
inline constexpr int CreatureJump = 801;
inline constexpr int CreatureBeaten = 802;
inline constexpr int SpellFog = 804;
inline constexpr int SpellGrab = 805;
inline constexpr int CreatureFly = 809;
inline constexpr int SpellDrool = 811;
inline constexpr int SpellWeb = 812;
inline constexpr int Shield = 850;
inline constexpr int HurtCat = 852;
inline constexpr int HurtDog = 853;
inline constexpr int HurtSparrow = 854;
inline constexpr int HurtOwl = 856;
inline constexpr int HurtSpider = 857;
inline constexpr int Punch = 858;
inline constexpr int HurtTree = 901;
inline constexpr int HurtWorm = 902;
inline constexpr int HurtFirefly = 903;
inline constexpr int HurtSnake = 904;

}  // namespace Sound
