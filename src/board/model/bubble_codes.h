// The names of a bubble's type, colour and state codes. The codes are plain integers, since a level may hold any.
#pragma once

namespace BubbleType {

inline constexpr int None = -1;
inline constexpr int Normal = 0;
inline constexpr int IceCube = 1;
inline constexpr int Copy = 2;
inline constexpr int PinkSpike = 3;
inline constexpr int Morph = 4;
inline constexpr int Lightning = 5;
inline constexpr int GoldenKey = 6;
inline constexpr int BombShot = 7;
inline constexpr int RainbowShot = 8;
inline constexpr int Cloud = 9;
inline constexpr int Wood = 10;
inline constexpr int Fusion = 11;
inline constexpr int RocketShot = 12;
inline constexpr int GoldCoin = 13;
inline constexpr int LargeBalloon = 14;
inline constexpr int Pinata = 15;
inline constexpr int Rope = 16;
inline constexpr int ColorBottle = 17;
inline constexpr int ColorMine = 18;
inline constexpr int Leaves = 19;
inline constexpr int GhostOn = 20;
inline constexpr int GhostOff = 21;
inline constexpr int WaterBomb = 22;
inline constexpr int Wing = 23;
inline constexpr int SilverKey = 24;
inline constexpr int RotaryWheel = 25;
inline constexpr int BeeCreator = 26;
inline constexpr int LadybirdCreator = 27;
inline constexpr int AwakeSpike = 30;
inline constexpr int SleepySpike = 31;
inline constexpr int WaterBalloon = 32;
// Boosters that lie on the board, to be collected.
inline constexpr int BombBubble = 33;
inline constexpr int RocketBubble = 34;
inline constexpr int RainbowBubble = 35;
// The further cells of an object that covers several.
inline constexpr int BalloonFiller = 40;
inline constexpr int WoodFiller = 41;
inline constexpr int IceFiller = 42;
inline constexpr int CreatureFiller = 43;
inline constexpr int Event = 50;
inline constexpr int Paint = 60;
inline constexpr int WaterFog = 70;
inline constexpr int ColorClass = 1000;
inline constexpr int Cat = 2000;
inline constexpr int Dog = 2001;
inline constexpr int Worm = 2002;
inline constexpr int Sparrow = 2003;
inline constexpr int TreeDemon = 2004;
inline constexpr int Owl = 2005;
inline constexpr int Firefly = 2006;
inline constexpr int Snake = 2007;
inline constexpr int Spider = 2008;

// Whether the game knows how to show and play a code.
constexpr bool IsKnown(int code) {
    return (code >= Normal && code <= LadybirdCreator) || (code >= AwakeSpike && code <= RainbowBubble) ||
           (code >= BalloonFiller && code <= CreatureFiller) || code == Event || code == Paint || code == WaterFog ||
           code == ColorClass || (code >= Cat && code <= Spider);
}

}  // namespace BubbleType

namespace BubbleColor {

inline constexpr int None = -1;
inline constexpr int Red = 0;
inline constexpr int Green = 1;
inline constexpr int Blue = 2;
inline constexpr int Yellow = 3;
inline constexpr int Pink = 4;
inline constexpr int Orange = 5;
inline constexpr int Cyan = 6;
inline constexpr int ColorMax = 7;
// One of the level's colours, drawn when the bubble is put on the board.
inline constexpr int Random = 99;

// A two-digit code is a bubble of two colours.
constexpr bool IsTwoColor(int code) {
    return code >= 10;
}
// The only colour of a plain code.
constexpr int UnitsColor(int code) {
    return code % 10;
}
constexpr int TensColor(int code) {
    return code >= 10 ? code / 10 - 1 : 0;
}
constexpr bool Carries(int code, int color) {
    return UnitsColor(code) == color || (IsTwoColor(code) && TensColor(code) == color);
}

}  // namespace BubbleColor

// The colour code of an ice cube is its shape.
namespace IceShape {

inline constexpr int Single = 0;
inline constexpr int Triangle = 1;
inline constexpr int Diamond = 2;
inline constexpr int Large = 3;

}  // namespace IceShape

// So is that of a wood block.
namespace WoodShape {

inline constexpr int Stone = 0;
inline constexpr int Single = 1;
inline constexpr int Pair = 2;
inline constexpr int Triangle = 3;
inline constexpr int Large = 4;

}  // namespace WoodShape

namespace BubbleState {

inline constexpr int Idle = 0;
inline constexpr int Matched = 1;
inline constexpr int Dropping = 5;
inline constexpr int MatchedShot = 6;
inline constexpr int LightningArea = 7;
inline constexpr int BombArea = 8;
inline constexpr int CopyHitByRainbow = 9;
inline constexpr int CloudRemaining = 11;
// These two exist only during the search for floating bubbles.
inline constexpr int Linked = 13;
inline constexpr int Unlinked = 14;
inline constexpr int RocketLine = 16;
inline constexpr int WaterBombArea = 18;
inline constexpr int MineColor = 20;
inline constexpr int BottleTriggered = 21;
inline constexpr int BottleArea = 22;
inline constexpr int Flying = 23;
// A special bubble itself, while it fires.
inline constexpr int LightningFiring = 2;
inline constexpr int BombFiring = 3;
inline constexpr int RainbowFiring = 4;
inline constexpr int RocketFiring = 15;
inline constexpr int WaterBombFiring = 17;
inline constexpr int MineFiring = 19;

}  // namespace BubbleState
