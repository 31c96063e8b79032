// Generates the 60 levels of the configuration file "config".
//
//   levelgen <output file> [authored folder]
//
// Hand-authored levels: a file level-NN.json (NN = 01..60) in the authored
// folder (by default tools/levelgen/authored beside this file) holds exactly
// one level record in the config's own level format, the object an element of
// "level" is, and replaces generated level NN verbatim. The record is checked
// before anything is written: it must parse (comments allowed, as in the
// config), be one object and carry a grid of "totalLineNum" rows of 10 cells.
// Any other file named level-*.json there is an error, so a misnamed level is
// not silently left out; other files are ignored.
//
// Moves and star thresholds: tools/levelgen/tuning.tsv gives them per level
// ("level moves star1 star2 star3"); tools/levelgen/calibrate.py fills it
// from games the level bot plays. A level without a line gets first estimates
// from its board.
//
// The board is 10 columns of 48-point bubbles (2 x 24 x 10 = 480). Odd rows are
// shifted half a bubble to the right, so their last cell sits on the right wall
// and stays empty. Levels grow in rows, colours and cats, and bring in one new
// kind of bubble at a time before mixing them (docs/levels.md tells how the
// difficulty curve is reached).
#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kLevels = 60;
constexpr int kCols = 10;
constexpr int kRadius = 24;

using Grid = std::vector<std::vector<int>>;

int draw(int n) {
    return static_cast<int>(lrand48() % n);
}
double chance() {
    return lrand48() / 2147483648.0;
}

bool shifted(int row) {
    return row % 2 == 1;
}
bool usable(int row, int col) {
    return !(shifted(row) && col == kCols - 1);
}

// Neighbour of (row, col) in one of the lock directions: 1 right, 2 left,
// 3 up-right, 4 up-left, 5 down-right, 6 down-left. False when off the grid.
bool step(const Grid& g, int dir, int& row, int& col) {
    bool s = shifted(row);
    switch (dir) {
        case 1:
            ++col;
            break;
        case 2:
            --col;
            break;
        case 3:
            col += s ? 1 : 0;
            --row;
            break;
        case 4:
            col -= s ? 0 : 1;
            --row;
            break;
        case 5:
            col += s ? 1 : 0;
            ++row;
            break;
        case 6:
            col -= s ? 0 : 1;
            ++row;
            break;
    }
    return row >= 0 && row < static_cast<int>(g.size()) && col >= 0 && col < kCols &&
           usable(row, col);
}

bool isPlainColour(int code) {
    return code >= 1 && code <= 7;
}

struct Level {
    int index = 0;
    int rows = 0;
    int colours = 0;
    int cats = 0;
    int shots = 0;
    int specialType = 0;
    int forcedFirst = 0;
    int forcedSecond = 0;
    double fills[4] = {0, 0, 0, 0};  // bomb (red), horz (blue), snake (green), fire (yellow)
    int stars[3] = {0, 0, 0};        // thresholds from the tuning table; 0: estimated
    Grid grid;
};

// A random plain-colour cell in rows [top, bottom], or false after many misses.
bool pickCell(const Grid& g, int top, int bottom, int& row, int& col) {
    top = std::max(0, top);
    bottom = std::min(static_cast<int>(g.size()) - 1, bottom);
    for (int tries = 0; tries < 500; ++tries) {
        row = top + draw(bottom - top + 1);
        col = draw(kCols);
        if (usable(row, col) && isPlainColour(g[row][col])) return true;
    }
    return false;
}

void placeCode(Grid& g, int code, int count, int top, int bottom) {
    for (int i = 0; i < count; ++i) {
        int r, c;
        if (pickCell(g, top, bottom, r, c)) g[r][c] = code;
    }
}

// Markers and cats ride on a colour: code base + the cell's colour.
void placeOnColour(Grid& g, int base, int count, int top, int bottom) {
    for (int i = 0; i < count; ++i) {
        int r, c;
        if (pickCell(g, top, bottom, r, c)) g[r][c] = base + g[r][c];
    }
}

// A lock of direction group `group` with up to `length` chain pieces per arm.
void placeLock(Grid& g, int group, int length) {
    static const int kArms[10][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0},
                                     {5, 0}, {6, 0}, {1, 2}, {3, 6}, {4, 5}};
    static const int kLine[7] = {0, 1, 1, 2, 3, 3, 2};  // chain line of each direction
    int rows = static_cast<int>(g.size());
    for (int tries = 0; tries < 200; ++tries) {
        int r, c;
        if (!pickCell(g, rows / 2, rows - 2, r, c)) return;
        std::vector<std::pair<int, int>> pieces;
        bool fits = true;
        for (int dir : kArms[group]) {
            if (dir == 0) continue;
            int pr = r, pc = c;
            for (int k = 0; k < length && fits; ++k) {
                if (!step(g, dir, pr, pc) || !isPlainColour(g[pr][pc])) {
                    fits = k > 0;
                    break;
                }
                pieces.push_back({pr, pc});
                g[pr][pc] = 1100 + kLine[dir] * 10 + g[pr][pc];
            }
        }
        if (fits) {
            g[r][c] = 1000 + group * 10 + g[r][c];
            return;
        }
        for (auto& p : pieces) g[p.first][p.second] %= 10;  // undo, try elsewhere
    }
}

// How often a cell copies the colour beside or above it: big groups of one
// colour drop whole parts of the board at one shot, so they thin out after
// the first levels, which teach by them.
double clustering(int level) {
    if (level <= 2) return 1.0;
    return std::max(0.7, 1.0 - 0.3 * (level - 2) / 18.0);
}

void fillColours(Level& lv) {
    lv.grid.assign(lv.rows, std::vector<int>(kCols, 0));
    const double share = clustering(lv.index + 1);
    for (int r = 0; r < lv.rows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            if (!usable(r, c)) continue;
            int colour = 1 + draw(lv.colours);
            double p = chance();
            if (c > 0 && lv.grid[r][c - 1] > 0 && p < 0.35 * share) {
                colour = lv.grid[r][c - 1];
            } else if (r > 0 && p < 0.55 * share) {
                colour = std::max(1, lv.grid[r - 1][c] % 10);
            }
            lv.grid[r][c] = colour;
        }
    }
    // A ragged bottom edge from the third level on.
    if (lv.index >= 2) {
        for (int c = 0; c < kCols; ++c) {
            if (chance() < 0.3) lv.grid[lv.rows - 1][c] = 0;
        }
    }
}

// What each level brings in; levels past the introductions mix earlier kinds.
void addFeatures(Level& lv) {
    Grid& g = lv.grid;
    int L = lv.index + 1;
    int low = lv.rows / 2, bottom = lv.rows - 1;
    std::set<std::string> kinds;
    if (L == 3) kinds.insert("water");
    if (L == 5) kinds.insert("stone");
    if (L == 8) kinds.insert("random");
    if (L == 9) kinds.insert("six");
    if (L == 11) kinds.insert("changer");
    if (L == 12) kinds.insert("addMoves");
    if (L == 13) kinds.insert("row");
    if (L == 14) kinds.insert("lockRow");
    if (L == 16) kinds.insert("thorn");
    if (L == 18) kinds.insert("bombColumn");
    if (L == 19) kinds.insert("energy");
    if (L == 20) kinds.insert("whirlwind");
    if (L == 21) kinds.insert("lockRising");
    if (L == 22) kinds.insert("reduceMoves");
    if (L == 24) kinds.insert("lockFalling");
    if (L == 26) kinds.insert("death");
    if (L == 30) kinds.insert("drain");
    if (L == 32) kinds.insert("blankSuper");
    if (L > 32) {
        static const char* kPool[] = {"water",      "stone",       "random",      "changer",
                                      "addMoves",   "thorn",       "energy",      "lockRow",
                                      "lockRising", "lockFalling", "reduceMoves", "death",
                                      "drain",      "six",         "bombColumn",  "whirlwind"};
        int n = 2 + (L - 33) / 10 + draw(2);
        while (static_cast<int>(kinds.size()) < n) kinds.insert(kPool[draw(16)]);
    }
    // Only one hazard per level, so the special prop has one thing to defuse.
    int hazards =
        static_cast<int>(kinds.count("reduceMoves") + kinds.count("death") + kinds.count("drain"));
    while (hazards > 1) {
        for (const char* h : {"drain", "death"}) {
            if (hazards > 1 && kinds.erase(h)) --hazards;
        }
    }
    int many = 2 + L / 15;
    if (kinds.count("water")) placeCode(g, 8, many + 2, 0, bottom);
    if (kinds.count("stone")) placeCode(g, 10, many + 1, 0, bottom);
    if (kinds.count("random")) placeCode(g, 30, many + 1, low, bottom);
    if (kinds.count("six")) placeCode(g, 14, 2, low, bottom);
    if (kinds.count("changer")) placeCode(g, 11, many, low, bottom);
    if (kinds.count("addMoves")) placeOnColour(g, 70, 2, low, bottom);
    if (kinds.count("row")) placeCode(g, 15, 2, low, bottom);
    if (kinds.count("thorn")) placeCode(g, 18, many, low, bottom);
    if (kinds.count("bombColumn")) {
        placeCode(g, 13, 2, low, bottom);
        placeCode(g, 16, 2, low, bottom);
    }
    if (kinds.count("energy")) placeOnColour(g, 80, many, low, bottom);
    if (kinds.count("whirlwind")) placeCode(g, 17, 2, low, bottom);
    if (kinds.count("blankSuper")) {
        placeCode(g, 19, 3, low, bottom);
        placeCode(g, 12, 1, low, bottom);
    }
    if (kinds.count("lockRow")) {
        for (int group : {1, 2, 7}) placeLock(g, group, 2);
    }
    if (kinds.count("lockRising")) {
        for (int group : {3, 6, 8}) placeLock(g, group, 2);
    }
    if (kinds.count("lockFalling")) {
        for (int group : {4, 5, 9}) placeLock(g, group, 2);
    }
    if (kinds.count("reduceMoves")) {
        placeOnColour(g, 60, many, low, bottom);
        lv.specialType = 1;
    }
    if (kinds.count("death")) {
        // Few skulls: a burst that touches one loses, and a board full of
        // them leaves no shot worth taking.
        placeCode(g, 20, L >= 40 ? 3 : 2, low, bottom);
        lv.specialType = 2;
    }
    if (kinds.count("drain")) {
        placeCode(g, 21, many, low, bottom);
        lv.specialType = 3;
    }
}

void addCats(Level& lv) {
    // Cats hang in the upper half, so freeing them means digging in; from the
    // sixth level on in the upper third, nearer the ceiling that holds them.
    const int lowest = lv.index + 1 >= 6 ? lv.rows / 3 : lv.rows / 2;
    int placed = 0;
    for (int tries = 0; placed < lv.cats && tries < 1000; ++tries) {
        int r, c;
        if (!pickCell(lv.grid, 0, std::max(1, lowest), r, c)) break;
        lv.grid[r][c] += 50;
        ++placed;
    }
    lv.cats = placed;
}

int roundTo(double value, int unit) {
    return std::max(unit, static_cast<int>(value / unit + 0.5) * unit);
}

Level makeLevel(int index) {
    srand48(7919L * (index + 1));
    Level lv;
    lv.index = index;
    int L = index + 1;
    lv.rows = 8 + index / 6;
    lv.colours = L <= 4 ? 3 : L <= 14 ? 4 : L <= 29 ? 5 : L < 60 ? 6 : 7;
    // Two cats from level 10 on, where the moves start to count: one cat
    // high on the board falls with the first big group that breaks loose.
    lv.cats = std::max(L >= 10 ? 2 : 1, 1 + index / 10);
    lv.shots = lv.rows * 2 + 14 - index / 8;
    fillColours(lv);
    addFeatures(lv);
    addCats(lv);
    if (L == 1) {
        // The first shots match the bottom row, so the first burst comes early.
        for (int c = 0; c < kCols; ++c) {
            int code = lv.grid[lv.rows - 1][c];
            if (isPlainColour(code)) {
                lv.forcedFirst = lv.forcedSecond = code;
                break;
            }
        }
    }
    if (L >= 7) lv.fills[0] = 0.05 + 0.001 * (index % 10);
    if (L >= 13) lv.fills[1] = 0.04 + 0.001 * (index % 10);
    // The level that teaches the blue skill: its tutorial fills the skill by one
    // burst's worth and then asks the player to use it, so one burst fills it.
    if (L == 13) lv.fills[1] = 1.0;
    if (L >= 18) lv.fills[2] = 0.04 + 0.001 * (index % 7);
    if (L >= 20) lv.fills[3] = 0.03 + 0.001 * (index % 5);
    return lv;
}

int bubbleCount(const Grid& g) {
    int n = 0;
    for (const auto& row : g) {
        for (int code : row) n += code > 0 ? 1 : 0;
    }
    return n;
}

// A level's moves and star thresholds as measured by playing it (the tuning
// table); without a line there, first estimates from the board.
struct Tuning {
    int moves = 0;
    int stars[3] = {0, 0, 0};
};

// Reads the tuning table: "level moves star1 star2 star3" a line, '#' starts
// a comment. False with a message when a line is malformed.
bool readTuning(const std::string& file, std::map<int, Tuning>& table) {
    std::ifstream in(file);
    if (!in) return true;  // no table: every level estimated
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        int level = 0;
        Tuning t;
        if (!(fields >> level)) continue;  // blank
        std::string extra;
        if (!(fields >> t.moves >> t.stars[0] >> t.stars[1] >> t.stars[2]) || (fields >> extra) ||
            level < 1 || level > kLevels || t.moves <= 0 || t.stars[0] <= 0 ||
            t.stars[0] >= t.stars[1] || t.stars[1] >= t.stars[2]) {
            std::cerr << "levelgen: " << file << ":" << number
                      << ": not \"level moves star1 star2 star3\" with rising thresholds\n";
            return false;
        }
        table[level - 1] = t;
    }
    return true;
}

void applyTuning(const std::map<int, Tuning>& table, Level& lv) {
    const auto found = table.find(lv.index);
    if (found == table.end()) return;
    lv.shots = found->second.moves;
    for (int i = 0; i < 3; ++i) lv.stars[i] = found->second.stars[i];
}

std::string levelJson(const Level& lv) {
    int bubbles = bubbleCount(lv.grid);
    double estimate = bubbles * 10.0 + lv.cats * 510.0;
    int star1 = roundTo(estimate * 0.6, 100);
    int star2 = std::max(star1 + 100, roundTo(estimate * 1.0, 100));
    int star3 = std::max(star2 + 100, roundTo(estimate * 1.5, 100));
    if (lv.stars[0] > 0) {
        star1 = lv.stars[0];
        star2 = lv.stars[1];
        star3 = lv.stars[2];
    }
    int coin = 10 + lv.index / 3 * 2;
    std::ostringstream out;
    char fills[160];
    std::snprintf(fills, sizeof fills,
                  "\"bombFill\": %.3f, \"horzFill\": %.3f, \"snakeFill\": %.3f, "
                  "\"fireFill\": %.3f,",
                  lv.fills[0], lv.fills[1], lv.fills[2], lv.fills[3]);
    out << "    {\n"
        << "      \"targetScore\": " << star1 << ", \"targetScore1\": " << star3
        << ", \"targetbubble\": " << lv.shots << ", \"targetcat\": " << lv.cats
        << ", \"specialType\": " << lv.specialType << ",\n"
        << "      \"totalLineNum\": " << lv.rows << ", \"level_star1\": " << star1
        << ", \"level_star2\": " << star2 << ", \"level_star3\": " << star3 << ",\n"
        << "      \"coin_star1\": " << coin << ", \"coin_star2\": " << coin * 2
        << ", \"coin_star3\": " << coin * 3 << ", \"forcedFirstBubble\": " << lv.forcedFirst
        << ", \"forcedSecondBubble\": " << lv.forcedSecond << ",\n"
        << "      " << fills << "\n"
        << "      \"targetGrids\": [\n";
    for (int r = 0; r < lv.rows; ++r) {
        out << "        ";
        for (int c = 0; c < kCols; ++c) out << lv.grid[r][c] << (c + 1 < kCols ? ", " : "");
        out << (r + 1 < lv.rows ? ",\n" : "\n");
    }
    out << "      ]\n    }";
    return out.str();
}

// The record text of an authored level file, checked; false with the reason.
bool readAuthoredRecord(const std::filesystem::path& file, std::string& record, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot read it";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    record = text.str();
    const size_t first = record.find_first_not_of(" \t\r\n");
    const size_t last = record.find_last_not_of(" \t\r\n");
    record = first == std::string::npos ? "" : record.substr(first, last - first + 1);

    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["failIfExtra"] = true;
    Json::Value level;
    std::string messages;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(record.data(), record.data() + record.size(), &level, &messages)) {
        why = "not JSON: " + messages;
        return false;
    }
    if (!level.isObject()) {
        why = "not one level object";
        return false;
    }
    const Json::Value& rows = level["totalLineNum"];
    const Json::Value& grid = level["targetGrids"];
    // The level plays boards of any height (a short one starts in view), so an
    // authored board may be shorter than the generated ones.
    if (!rows.isInt() || rows.asInt() < 1) {
        why = "\"totalLineNum\" is not a row count";
        return false;
    }
    if (!grid.isArray() || grid.size() != static_cast<unsigned>(rows.asInt() * kCols)) {
        why = "\"targetGrids\" does not hold totalLineNum x " + std::to_string(kCols) + " cells";
        return false;
    }
    for (const Json::Value& cell : grid) {
        if (!cell.isInt()) {
            why = "\"targetGrids\" holds a cell that is not a whole number";
            return false;
        }
    }
    const Json::Value& moves = level["targetbubble"];
    if (!moves.isInt() || moves.asInt() <= 0) {
        why = "\"targetbubble\" (the moves) is not a positive number";
        return false;
    }
    return true;
}

// The authored records by level index; false when one of them is unusable.
bool readAuthored(const std::filesystem::path& folder, std::map<int, std::string>& records) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return true;  // nothing authored
    const std::regex levelFile(R"(level-.*\.json)");
    const std::regex numbered(R"(level-(\d\d)\.json)");
    bool good = true;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!std::regex_match(name, levelFile)) continue;
        std::smatch number;
        const int level = std::regex_match(name, number, numbered) ? std::stoi(number[1].str()) : 0;
        if (level < 1 || level > kLevels) {
            std::cerr << "levelgen: " << entry.path().string()
                      << ": not level-NN.json with NN from 01 to " << kLevels << "\n";
            good = false;
            continue;
        }
        std::string record, why;
        if (!readAuthoredRecord(entry.path(), record, why)) {
            std::cerr << "levelgen: " << entry.path().string() << ": " << why << "\n";
            good = false;
            continue;
        }
        // A record ending in a line comment would swallow the comma after it.
        const size_t lastLine = record.rfind('\n');
        if (record.find("//", lastLine == std::string::npos ? 0 : lastLine) != std::string::npos)
            record += "\n   ";
        records[level - 1] = "    // Level " + std::to_string(level) + ": authored in " +
                             folder.filename().string() + "/" + name + "\n" + record;
    }
    if (error) {
        std::cerr << "levelgen: cannot list " << folder.string() << ": " << error.message() << "\n";
        return false;
    }
    return good;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: levelgen <output file> [authored folder]\n";
        return 2;
    }
    std::map<int, std::string> authored;
    if (!readAuthored(argc == 3 ? argv[2] : GB_LEVELGEN_AUTHORED, authored)) return 1;
    std::map<int, Tuning> tuning;
    if (!readTuning(GB_LEVELGEN_TUNING, tuning)) return 1;
    std::ostringstream out;
    out << "{\n"
        << "  // Written by tools/levelgen; edit the generator, not this file.\n"
        << "  \"defaultWidth\": 480, \"defaultHeight\": 800,\n"
        << "  \"plists\": [\"res/bubbles.plist\", \"game_ui.plist\"],\n"
        << "  \"umeng\": 0, \"umengId\": \"\", \"umengChanel\": \"\",\n"
        << "  \"bgSoundPath\": \"res/music/ogg/Frolicpuffin_Ingame3.ogg\",\n"
        << "  \"gameType\": 0, \"debug\": 0, \"choosePages\": 1, \"pageItems\": 60,\n"
        << "  \"adspans\": [], \"leaderboards\": [], \"achievements\": [],\n"
        << "  \"row\": 12, \"col\": " << kCols << ", \"bubbleRadius\": " << kRadius << ",\n"
        << "  \"OffsetX\": 0, \"OffsetY\": 0, \"elementWidth\": 48, \"elementHeight\": 41.569,\n"
        << "  \"ground\": 210, \"elasticTime\": 0.1, \"kind\": 0, \"elasticNum\": 1,\n"
        << "  \"shooters\": 1, \"shootersPos\": [240, 105],\n"
        << "  \"arcadelevel\": [], \"newtestlevel\": [],\n"
        << "  \"level\": [\n";
    for (int i = 0; i < kLevels; ++i) {
        const auto mine = authored.find(i);
        if (mine != authored.end()) {
            out << mine->second;
        } else {
            Level level = makeLevel(i);
            applyTuning(tuning, level);
            out << levelJson(level);
        }
        out << (i + 1 < kLevels ? ",\n" : "\n");
    }
    out << "  ]\n}\n";
    std::ofstream file(argv[1], std::ios::binary);
    file << out.str();
    if (!file) {
        std::cerr << "levelgen: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
