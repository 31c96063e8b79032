#pragma once
// The aim line's truth over many boards: the tried aims tallied by kind
// (a line that meets no wall, one that ends at a wall without the aim-line
// prop, one that bounces with it), per level and over all, as a Markdown
// table (aim-truth.md) with every trial as a line (aim-truth.tsv).
#include <map>
#include <string>
#include <vector>

#include "AimTrial.h"

struct AimTally {
    int aims[3] = {0, 0, 0};  // by kind: NoWall, Wall, Bounce
    int agreed[3] = {0, 0, 0};
    int cutShort[3] = {0, 0, 0};
    int skipped = 0;

    void add(const AimTrial& trial);
    double share(AimKind kind) const;
};

struct AimTruth {
    AimTally all;
    std::map<int, AimTally> byLevel;
    std::vector<AimTrial> trials;
};

AimTruth tallyAims(const std::vector<std::string>& lines);
// The table as text: a row a level and the total.
std::string aimTruthTable(const AimTruth& truth);
// Writes aim-truth.md and aim-truth.tsv into `folder`.
bool writeAimTruth(const std::string& folder, const AimTruth& truth, std::string& error);
