/*
 * Turns the results of played games into a folder of files: raw lines, a Markdown table and a
 * plot. The results of the current run are saved first, and the report is then built from what the
 * folder holds, read back player by player, so an earlier run of the other player shows up too.
 * Games are grouped into one summary a level, and the table and the plot both draw on those
 * summaries.
 */
#include "Report.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// These names pick the files that are read back, and their order is the order of the tables and of
// the plot's legend.
const char* const kPlayers[] = {"greedy", "careful"};

std::string gamesFile(const std::string& folder, const std::string& player) {
    return folder + "/games-" + player + ".tsv";
}

// A file that is not there gives no lines and so an empty list; lines that do not parse are passed
// over.
std::vector<GameResult> readGames(const std::string& file) {
    std::vector<GameResult> games;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        GameResult r;
        if (GameResult::fromLine(line, r)) games.push_back(r);
    }
    return games;
}

std::string fixed(double v, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

std::string table(const std::string& player, const std::vector<LevelSummary>& levels) {
    std::ostringstream out;
    int games = 0, wins = 0, stars[4] = {0, 0, 0, 0}, predicted = 0, agreed = 0;
    double cpu = 0.0;
    for (const LevelSummary& s : levels) {
        games += s.games;
        wins += s.wins;
        for (int i = 0; i < 4; ++i) stars[i] += s.starCounts[i];
        predicted += s.predicted;
        agreed += s.agreed;
        // Multiplying by the games turns each level's mean back into a sum, so large levels weigh
        // more: 10 games at 2 s and 30 at 4 s give 140 / 40 = 3.5 s a game, not 3.
        cpu += s.meanCpu * s.games;
    }
    out << "## Player: " << player << "\n\n";
    out << games << " games, " << wins << " won (" << fixed(games ? 100.0 * wins / games : 0, 1)
        << " %); wins by stars: 1: " << stars[1] << ", 2: " << stars[2] << ", 3: " << stars[3]
        << "; CPU " << fixed(games ? cpu / games : 0, 2) << " s a game; landing cell foreseen on "
        << fixed(predicted ? 100.0 * agreed / predicted : 0, 1) << " % of " << predicted
        << " shots.\n\n";
    out << "| level | games | win % | moves given | moves used (median win) | used % | "
           "wins with 1 / 2 / 3 stars | mean stars | CPU s | mechanics |\n";
    // One alignment mark for each of the ten columns; a column added to the heading needs one here
    // and a cell in the rows below.
    out << "|---:|---:|---:|---:|---:|---:|:---:|---:|---:|---|\n";
    // A level without wins has no median, so both moves columns show a dash. With 30 moves given
    // and a median of 22.5, the used share is 75 %.
    for (const LevelSummary& s : levels) {
        out << "| " << s.level << " | " << s.games << " | " << fixed(s.winRate(), 0) << " | "
            << s.movesGiven << " | " << (s.wins ? fixed(s.medianMovesUsed, 1) : "-") << " | "
            << (s.wins && s.movesGiven ? fixed(100.0 * s.medianMovesUsed / s.movesGiven, 0) : "-")
            << " | " << s.starCounts[1] << " / " << s.starCounts[2] << " / " << s.starCounts[3]
            << " | " << fixed(s.meanStars, 2) << " | " << fixed(s.meanCpu, 2) << " | "
            << (s.mechanics.empty() ? "colours only" : s.mechanics) << " |\n";
    }
    out << "\n";
    return out.str();
}

struct Series {
    std::string player;
    std::vector<LevelSummary> levels;
};

void plot(const std::string& file, const std::vector<Series>& series) {
    const int width = 1000, height = 520;
    const double left = 70, right = 70, top = 50, bottom = 60;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // The range starts inside out, so with no levels at all it is still so after the loop and is
    // set to level 1.
    int first = 1000, last = 0;
    for (const Series& s : series)
        for (const LevelSummary& l : s.levels) {
            first = std::min(first, l.level);
            last = std::max(last, l.level);
        }
    if (last < first) first = last = 1;
    const double plotW = width - left - right, plotH = height - top - bottom;
    auto xOf = [&](int level) {
        // A single level sits in the middle, which also avoids dividing by zero. For levels 1 to
        // 11, level 6 lands at 70 + 860 * 5 / 10 = 500.
        return left + (last == first ? plotW / 2 : plotW * (level - first) / (last - first));
    };
    // Cairo's y grows downwards, hence the 1 minus. Both scales fill the same height, so 50 % and
    // 1.5 stars meet at 50 + 410 * 0.5 = 255, and each grid line can carry a label for either
    // axis.
    auto yOfRate = [&](double rate) { return top + plotH * (1.0 - rate / 100.0); };
    auto yOfStars = [&](double stars) { return top + plotH * (1.0 - stars / 3.0); };

    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    cairo_set_line_width(cr, 1);
    // Grid and axes.
    for (int i = 0; i <= 4; ++i) {
        const double y = top + plotH * i / 4;
        cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
        cairo_move_to(cr, left, y);
        cairo_line_to(cr, left + plotW, y);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, left - 40, y + 4);
        cairo_show_text(cr, (std::to_string(100 - 25 * i) + " %").c_str());
        cairo_move_to(cr, left + plotW + 8, y + 4);
        cairo_show_text(cr, fixed(3.0 - 0.75 * i, 2).c_str());
    }
    // Levels 1 to 40 are labelled 1, 6, 11 and so on to 36, and then 40, as the last level gets
    // its label in any case.
    const int tick = last - first > 30 ? 5 : 1;
    for (int level = first; level <= last; ++level) {
        if ((level - first) % tick != 0 && level != last) continue;
        cairo_move_to(cr, xOf(level) - 6, top + plotH + 18);
        cairo_show_text(cr, std::to_string(level).c_str());
    }
    cairo_move_to(cr, left + plotW / 2 - 20, height - 15);
    cairo_show_text(cr, "level");
    cairo_set_font_size(cr, 15);
    cairo_move_to(cr, left, 28);
    cairo_show_text(cr, "Win rate (solid, left axis) and mean stars (dashed, right axis) by level");
    cairo_set_font_size(cr, 12);

    const double colours[2][3] = {{0.15, 0.35, 0.85}, {0.85, 0.25, 0.15}};
    const double dash[] = {6.0, 4.0};
    for (size_t i = 0; i < series.size(); ++i) {
        const double* c = colours[series[i].player == "careful" ? 1 : 0];
        cairo_set_source_rgb(cr, c[0], c[1], c[2]);
        cairo_set_line_width(cr, 2);
        for (int pass = 0; pass < 2; ++pass) {
            // A dash count of 0 makes the line solid, so the first pass draws the win rate and the
            // second the dashed stars.
            cairo_set_dash(cr, dash, pass ? 2 : 0, 0);
            bool started = false;
            for (const LevelSummary& l : series[i].levels) {
                const double y = pass ? yOfStars(l.meanStars) : yOfRate(l.winRate());
                if (started)
                    cairo_line_to(cr, xOf(l.level), y);
                else
                    cairo_move_to(cr, xOf(l.level), y);
                started = true;
            }
            cairo_stroke(cr);
            // The dots keep a player with a single level visible, since a path of one point
            // strokes nothing. Stroke and fill each clear the path, so no line joins one dot to
            // the next.
            for (const LevelSummary& l : series[i].levels) {
                const double y = pass ? yOfStars(l.meanStars) : yOfRate(l.winRate());
                cairo_arc(cr, xOf(l.level), y, 2.5, 0, 2 * M_PI);
                cairo_fill(cr);
            }
        }
        // Back to a solid line, or the legend's sample would take the dashes of the second pass.
        cairo_set_dash(cr, dash, 0, 0);
        const double lx = left + plotW - 150, ly = top + 15 + 18 * static_cast<double>(i);
        cairo_move_to(cr, lx, ly);
        cairo_line_to(cr, lx + 25, ly);
        cairo_stroke(cr);
        cairo_move_to(cr, lx + 32, ly + 4);
        cairo_show_text(cr, series[i].player.c_str());
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
}

}  // namespace

std::vector<LevelSummary> summarise(const std::vector<GameResult>& results) {
    // The map keeps the levels in rising order, which the plot needs to join its points from left
    // to right.
    std::map<int, LevelSummary> byLevel;
    std::map<int, std::vector<int>> winMoves;
    for (const GameResult& r : results) {
        LevelSummary& s = byLevel[r.level];
        s.level = r.level;
        ++s.games;
        s.movesGiven = std::max(s.movesGiven, r.movesGiven);
        if (s.mechanics.empty()) s.mechanics = r.mechanics;
        // The two means hold plain sums until the loop below divides them.
        s.meanCpu += r.cpuSeconds;
        s.predicted += r.predicted;
        s.agreed += r.agreed;
        if (r.won) {
            ++s.wins;
            // The clamp keeps the index within the four counters.
            ++s.starCounts[std::clamp(r.stars, 0, 3)];
            s.meanStars += r.stars;
            winMoves[r.level].push_back(r.movesUsed);
        }
    }
    std::vector<LevelSummary> out;
    for (auto& [level, s] : byLevel) {
        // An entry exists only once a game has been counted in it, so the divisor is at least 1.
        s.meanCpu /= s.games;
        s.meanStars /= s.games;
        std::vector<int>& moves = winMoves[level];
        std::sort(moves.begin(), moves.end());
        // Wins in 18, 20 and 23 moves give 20; with a fourth in 30 the middle two give (20 + 23) /
        // 2.0 = 21.5. Without wins the median stays 0.
        if (!moves.empty())
            s.medianMovesUsed = moves.size() % 2
                                    ? moves[moves.size() / 2]
                                    : (moves[moves.size() / 2 - 1] + moves[moves.size() / 2]) / 2.0;
        out.push_back(s);
    }
    return out;
}

bool writeReport(const std::string& folder, const std::string& player,
                 const std::vector<GameResult>& results, std::string& error) {
    std::error_code ec;
    // With an error code the call does not throw; a folder that could not be made shows up when
    // the games file fails to open.
    std::filesystem::create_directories(folder, ec);
    {
        // Opening empties the file, so a new run replaces this player's earlier games and leaves
        // the other player's alone. The enclosing block closes the file before it is read back
        // below.
        std::ofstream games(gamesFile(folder, player));
        for (const GameResult& r : results) games << r.toLine() << "\n";
        if (!games) {
            error = "cannot write " + gamesFile(folder, player);
            return false;
        }
    }
    std::vector<Series> series;
    std::ostringstream md;
    md << "# How the levels play\n\n"
       << "Every game starts a level as `--level N --seed S` does, with a fresh profile. "
          "Moves used are those of the median won game; stars count the wins only in the "
          "star columns, and every game (a loss as 0) in the mean.\n\n";
    for (const char* name : kPlayers) {
        const std::vector<GameResult> games = readGames(gamesFile(folder, name));
        if (games.empty()) continue;
        series.push_back(Series{name, summarise(games)});
        md << table(name, series.back().levels);
    }
    md << "![win rate and mean stars by level](levels.png)\n";
    std::ofstream out(folder + "/levels.md");
    out << md.str();
    if (!out) {
        error = "cannot write " + folder + "/levels.md";
        return false;
    }
    plot(folder + "/levels.png", series);
    return true;
}
