/*
 * Writes a level record as JSON text and puts it in place of one record inside a configuration
 * text. The configuration is scanned rather than parsed and written again, so everything around
 * the record, comments included, stays as it was. skipToken carries the scan over strings and
 * comments, which keeps brackets inside them from being counted, and both findTopMember and
 * replaceRecord track nesting by depth on top of it.
 */
#include "editing/LevelRecordText.h"

#include <cstdio>
#include <sstream>

#include "board/BubbleCodes.h"

namespace {

// Skips a string, a comment or one other character of JSON text at `at`;
// returns the position after it.
size_t skipToken(const std::string& text, size_t at) {
    if (text[at] == '"') {
        for (size_t i = at + 1; i < text.size(); ++i) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string. A string without an end runs to the end of the text.
            if (text[i] == '\\') {
                ++i;
            } else if (text[i] == '"') {
                return i + 1;
            }
        }
        return text.size();
    }
    if (text.compare(at, 2, "//") == 0) {
        const size_t end = text.find('\n', at);
        // Stops on the newline, not after it; the next call steps over that as an ordinary
        // character.
        return end == std::string::npos ? text.size() : end;
    }
    if (text.compare(at, 2, "/*") == 0) {
        const size_t end = text.find("*/", at + 2);
        return end == std::string::npos ? text.size() : end + 2;
    }
    return at + 1;
}

// The position of the top-level member `"name"` followed by ':'; npos if none.
size_t findTopMember(const std::string& text, const std::string& name) {
    int depth = 0;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Depth 1 is directly inside the root object, so a member of the same name in a nested
        // object is passed over.
        if (c == '"' && depth == 1) {
            const size_t end = skipToken(text, i);
            size_t after = end;
            while (after < text.size() && (text[after] == ' ' || text[after] == '\n')) ++after;
            // The colon tells a member's name from a string value with the same text. The position
            // returned is the one after the colon.
            if (text.compare(i, end - i, "\"" + name + "\"") == 0 && after < text.size() &&
                text[after] == ':')
                return after + 1;
            i = end;
            continue;
        }
        // Only a bracket outside strings and comments gets here, since skipToken passes those as a
        // whole.
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') --depth;
        i = skipToken(text, i);
    }
    return std::string::npos;
}

}  // namespace

namespace LevelRecordText {

int catsOn(const LevelData& level) {
    int cats = 0;
    // Asks the decoder for each cell, so a cat counts whichever kind of code carries it.
    for (const std::vector<int>& row : level.targetGrids)
        for (int code : row) cats += decodeLevelCode(code).hasCat ? 1 : 0;
    return cats;
}

// Values that the record holds twice are written from one source: the target scores from the
// stars, the row count from the grid, and the cats by counting. The text ends at the closing brace
// without a newline or comma, because replaceRecord keeps what follows the old record.
std::string write(const LevelData& level, int indent) {
    const std::string pad(static_cast<size_t>(indent), ' ');
    char fills[160];
    // Three decimals match the thousandths that setFieldValue rounds fills to.
    std::snprintf(fills, sizeof fills,
                  "\"bombFill\": %.3f, \"horzFill\": %.3f, \"snakeFill\": %.3f, "
                  "\"fireFill\": %.3f,",
                  static_cast<double>(level.bombFill), static_cast<double>(level.horzFill),
                  static_cast<double>(level.snakeFill), static_cast<double>(level.fireFill));
    std::ostringstream out;
    out << pad << "{\n"
        << pad << "  \"targetScore\": " << level.level_star1
        << ", \"targetScore1\": " << level.level_star3
        << ", \"targetbubble\": " << level.targetbubble << ", \"targetcat\": " << catsOn(level)
        << ", \"specialType\": " << level.specialType << ",\n"
        << pad << "  \"totalLineNum\": " << level.targetGrids.size()
        << ", \"level_star1\": " << level.level_star1 << ", \"level_star2\": " << level.level_star2
        << ", \"level_star3\": " << level.level_star3 << ",\n"
        << pad << "  \"coin_star1\": " << level.coin_star1
        << ", \"coin_star2\": " << level.coin_star2 << ", \"coin_star3\": " << level.coin_star3
        << ", \"forcedFirstBubble\": " << level.forcedFirstBubble
        << ", \"forcedSecondBubble\": " << level.forcedSecondBubble << ",\n"
        << pad << "  " << fills << "\n"
        << pad << "  \"targetGrids\": [\n";
    const size_t rows = level.targetGrids.size();
    for (size_t r = 0; r < rows; ++r) {
        out << pad << "    ";
        const std::vector<int>& row = level.targetGrids[r];
        // The comma goes only between values, as JSON allows none after the last; the rows below
        // follow the same rule.
        for (size_t c = 0; c < row.size(); ++c) out << row[c] << (c + 1 < row.size() ? ", " : "");
        out << (r + 1 < rows ? ",\n" : "\n");
    }
    out << pad << "  ]\n" << pad << "}";
    return out.str();
}

bool replaceRecord(std::string& configText, int index, const std::string& record,
                   std::string& error) {
    const size_t member = findTopMember(configText, "level");
    // Starts at the first '[' after the member's name, so brackets earlier in the configuration
    // play no part.
    size_t at = member == std::string::npos ? member : configText.find('[', member);
    if (at == std::string::npos) {
        error = "the configuration has no \"level\" array";
        return false;
    }
    // `depth` is 1 between the records of the array. `seen` starts at -1 so that the first record
    // counts as 0, matching `index`.
    int depth = 0, seen = -1;
    size_t start = std::string::npos;
    for (size_t i = at; i < configText.size();) {
        const char c = configText[i];
        if (c == '{' || c == '[') {
            // The counter rises only for a '{' directly inside the array, because the earlier
            // tests cut the expression short. For index 2 the third such brace sets `start`.
            if (c == '{' && depth == 1 && ++seen == index) start = i;
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
            // Back at depth 1 with `start` set, this is the brace that closes the wanted record;
            // the grid's own brackets close at greater depths.
            if (depth == 1 && start != std::string::npos) {
                // The record's own indent stays in the text before it.
                size_t lineStart = start;
                while (lineStart > 0 && configText[lineStart - 1] == ' ') --lineStart;
                // The line the generator writes above an authored record goes with it.
                if (lineStart > 0) {
                    // With the record at the start of its line, lineStart - 1 is the newline
                    // ending the line above, so the search for that line's beginning starts one
                    // character earlier.
                    const size_t above = configText.rfind('\n', lineStart - 2);
                    const size_t from = above == std::string::npos ? 0 : above + 1;
                    const size_t text = configText.find_first_not_of(' ', from);
                    // The first test also covers a search that found nothing, as npos is never
                    // below lineStart.
                    if (text < lineStart && configText.compare(text, 9, "// Level ") == 0)
                        lineStart = from;
                }
                // The old record goes together with the blanks before it, so `record` has to bring
                // its own indent, as write does. The comma after the closing brace stays.
                configText.replace(lineStart, i + 1 - lineStart, record);
                return true;
            }
            // The array has ended, so objects in later members are not counted as levels.
            if (depth == 0) break;
        }
        i = skipToken(configText, i);
    }
    // `seen` is the last index met: 4 means five levels. The wanted level is also named from 1.
    error = "the configuration holds " + std::to_string(seen + 1) + " levels, not level " +
            std::to_string(index + 1);
    return false;
}

}  // namespace LevelRecordText
