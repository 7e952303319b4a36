// What the scripts choose before a level starts: the package, the level's number and the player's boosters.
#pragma once

#include "board/model/bubble_data.h"

class BubbleGlobal {
public:
    static constexpr const char* DEFAULT_FOLDER = "bubble-package/";

    static inline int BombItemCount = 0;
    static inline int RocketItemCount = 0;
    static inline int RainbowItemCount = 0;
    static inline int SilverKeyCount = 0;
    // From 1.
    static inline int LevelIndex = 1;
    static inline BubbleData::PACKAGE mPackage;
    static inline std::string mPackageName = "NOVICE";
    static inline std::string m_dir_package = DEFAULT_FOLDER;

    // Restores the folder when it is empty.
    static void PreparePackage();
    // In lower case, without the extension.
    static std::string AssetNameOf(std::string_view packageName);
    // An unknown name gives an empty package. Broken text throws, and the current package stays, unless it lies over
    // the installed package's, whose levels then stand in.
    static void LoadPackage(const std::string& packageName);
    // Whether the current package is what its file holds: false before LoadPackage, and while installed levels stand
    // in for a file that cannot be played, which must not be saved over.
    static bool IsPackageLoaded() { return sPackageLoaded; }
    // Whether installed levels stand in for the file's own, which is how LoadPackage meets a file with a level that
    // cannot be played.
    static bool IsStandIn() { return sStandIn; }
    // The file's own levels, those that cannot be played among them, for the editor to mend; the game never plays
    // them. Throws, naming the file, for one whose levels cannot even be read.
    static void LoadPackageToMend(const std::string& packageName);
    // Leaves an empty package that no file holds, so that the next look at the levels loads them afresh.
    static void Unload();
    // Makes the levels the current package and numbers them.
    static void SetPackage(std::string packageName, BubbleData::Levels levels);
    static const BubbleData::Levels& GetLevels() { return mPackage.levels; }

    // Both are given, and agree in type and colour.
    static bool IsSameBubble(const BubbleData::BubblePtr& left, const BubbleData::BubblePtr& right);

    // The module "BubbleGlobal".
    static void Register();

private:
    static inline bool sPackageLoaded = false;
    static inline bool sStandIn = false;
};
