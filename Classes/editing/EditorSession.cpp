/*
 * Holds one level record and puts every edit through the same path: a LevelRules check, a copy
 * into the history, then the change and a message. Cells go through changeCell, where a stroke
 * shares one copy, and fields through setField, where each change has its own. A proof is started
 * with the whole configuration text, collected by pollProof frame by frame, and summarised once
 * finished. editorDump gives the state as JSON without changing it.
 */
#include "editing/EditorSession.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "editing/EditorPalette.h"
#include "editing/LevelRules.h"
#include "editing/LevelStore.h"
#include "engine/platform/FileUtils.h"

namespace {

// Fractions are rounded to thousandths, 0.1234 giving 0.123, and other values to the nearest whole
// number.
std::string numberText(double value, bool fraction) {
    std::ostringstream out;
    if (fraction)
        out << std::round(value * 1000.0) / 1000.0;
    else
        out << std::lround(value);
    return out.str();
}

}  // namespace

EditorSession::EditorSession(int number, const LevelData& level, int columns)
    : m_number(number), m_columns(columns), m_level(level) {
    // Makes the record agree with its number and its grid. Rows are padded with 0 or cut to
    // `columns`, so later code can index every row up to m_columns.
    m_level.index = number - 1;
    m_level.totalLineNum = static_cast<int>(m_level.targetGrids.size());
    for (std::vector<int>& row : m_level.targetGrids) row.resize(static_cast<size_t>(columns), 0);
}

EditorSession::~EditorSession() {
    // Only a run still marked as going is cancelled; a finished one has already cleared m_proving.
    const ProofHooks& hooks = EditorPlaces::current().proof;
    if (m_proving && hooks.cancel) hooks.cancel();
}

LevelData EditorSession::emptyLevel(int number, int columns) {
    LevelData level;
    level.index = number - 1;
    level.targetbubble = 30;
    // targetScore repeats the first star's score and targetScore1 the third's, the same pairing
    // setFieldValue keeps.
    level.level_star1 = level.targetScore = 800;
    level.level_star2 = 1300;
    level.level_star3 = level.targetScore1 = 1900;
    level.coin_star1 = 10;
    level.coin_star2 = 20;
    level.coin_star3 = 30;
    level.totalLineNum = kNewLevelRows;
    level.targetGrids.assign(kNewLevelRows, std::vector<int>(static_cast<size_t>(columns), 0));
    return level;
}

int EditorSession::codeAt(int row, int column) const {
    // Outside the board reads as 0, the same as an empty cell, so callers need no bounds check of
    // their own.
    if (row < 0 || row >= rows() || column < 0 || column >= m_columns) return 0;
    return m_level.targetGrids[row][column];
}

int EditorSession::chosenCode() const {
    return paletteCode(paletteEntries()[m_entry], m_colour);
}

void EditorSession::chooseEntry(int entry) {
    // An index outside the table is ignored, so m_entry can index the table without a further
    // check.
    if (entry >= 0 && entry < static_cast<int>(paletteEntries().size())) m_entry = entry;
}

void EditorSession::chooseColour(int colour) {
    if (colour >= 1 && colour <= 7) m_colour = colour;
}

void EditorSession::stepEntry(int by) {
    const int n = static_cast<int>(paletteEntries().size());
    // The remainder of a negative number is negative in C++, hence the added n: with 32 entries,
    // one step back from 0 gives -1, then 31.
    m_entry = ((m_entry + by) % n + n) % n;
}

void EditorSession::keepForUndo() {
    // Within a stroke only the first real change is kept; later ones would split the stroke into
    // several undo steps.
    if (m_inStroke && m_strokeRecorded) return;
    // Must run before m_level is touched, as this copy is what undo returns to.
    m_history.keepBefore(m_level);
    // Outside a stroke this stays false, so each single change gets its own step.
    m_strokeRecorded = m_inStroke;
}

bool EditorSession::changeCell(int row, int column, int code) {
    // The row and column are used as indices only after the check has passed.
    const std::string problem = LevelRules::cellProblem(m_level, row, column, code, m_columns);
    if (!problem.empty()) {
        tell(problem, true);
        return false;
    }
    // Painting a cell with the code it already holds is no change: it adds no undo step and leaves
    // the redo states alone.
    if (m_level.targetGrids[row][column] == code) return false;
    keepForUndo();
    m_level.targetGrids[row][column] = code;
    // The change may add or remove a cat, so the stored count no longer holds.
    // LevelRecordText::write counts the cats on the grid instead of reading this field.
    m_level.targetcat = 0;
    tell("", false);
    return true;
}

bool EditorSession::placeChosen(int row, int column) {
    return changeCell(row, column, chosenCode());
}

bool EditorSession::eraseCell(int row, int column) {
    return changeCell(row, column, 0);
}

void EditorSession::beginStroke() {
    m_inStroke = true;
    // Nothing is recorded yet, so a stroke that changes no cell leaves no undo step.
    m_strokeRecorded = false;
}

void EditorSession::endStroke() {
    m_inStroke = false;
    m_strokeRecorded = false;
}

bool EditorSession::setField(LevelField field, double value) {
    const LevelFieldInfo& info = levelFieldInfo(field);
    const std::string problem = LevelRules::fieldProblem(m_level, field, value, m_columns);
    if (!problem.empty()) {
        tell(problem, true);
        return false;
    }
    // The change is made on a copy, so the old record is still whole for the comparison and the
    // history.
    LevelData changed = m_level;
    setFieldValue(changed, field, value);
    // The grid has to follow the row count: added rows are empty and come at the end, and removed
    // rows are taken from the end.
    if (field == LevelField::Rows)
        changed.targetGrids.resize(static_cast<size_t>(changed.totalLineNum),
                                   std::vector<int>(static_cast<size_t>(m_columns), 0));
    // Compared after rounding, so setting 30.2 moves over 30 changes nothing and adds no undo
    // step.
    if (fieldValue(changed, field) == fieldValue(m_level, field)) return false;
    // Goes straight to the history rather than through keepForUndo, which would skip the copy
    // after the first change of a stroke.
    m_history.keepBefore(m_level);
    m_level = std::move(changed);
    tell(std::string(info.label) + " " + numberText(fieldValue(m_level, field), info.fraction),
         false);
    return true;
}

bool EditorSession::nudgeField(LevelField field, int steps) {
    const LevelFieldInfo& info = levelFieldInfo(field);
    // Two steps on a bomb fill of 0.3 ask for 0.3 + 2 * 0.05 = 0.4; setField then checks and
    // rounds it like a typed value.
    return setField(field, fieldValue(m_level, field) + steps * info.step);
}

void EditorSession::selectField(int by) {
    const int n = kLevelFieldCount;
    // Wraps at both ends as stepEntry does: one step back from the first field gives the last.
    m_field = levelFieldAt(((static_cast<int>(m_field) + by) % n + n) % n);
}

bool EditorSession::undoChange() {
    // The whole record is exchanged, so the grid and the row count come back together.
    if (!m_history.stepBack(m_level)) {
        tell("nothing to undo", false);
        return false;
    }
    tell("undone", false);
    return true;
}

bool EditorSession::redoChange() {
    if (!m_history.stepForward(m_level)) {
        tell("nothing to redo", false);
        return false;
    }
    tell("redone", false);
    return true;
}

bool EditorSession::checkPlayable(const char* what) {
    // `what` is the verb for the refusal: "prove" gives "cannot prove: " and the problem.
    const std::string problem = LevelRules::levelProblem(m_level, m_columns);
    if (problem.empty()) return true;
    tell(std::string("cannot ") + what + ": " + problem, true);
    return false;
}

bool EditorSession::saveLevel() {
    const EditorPlaces& places = EditorPlaces::current();
    std::string message;
    const bool saved = LevelStore::writeLevel(m_level, m_number, m_columns, places.sourceTree,
                                              places.dataFolder, message);
    tell(message, !saved);
    // The hook runs only after a successful write, so the running game never takes over a record
    // that was not saved.
    if (saved && m_saved) m_saved(m_level);
    return saved;
}

bool EditorSession::startProof() {
    // One run at a time, because m_progress and the hooks follow a single run.
    if (m_proving) {
        tell("a proof is already running", false);
        return false;
    }
    if (!checkPlayable("prove")) return false;
    const ProofHooks& hooks = EditorPlaces::current().proof;
    // Both are required before starting: pollProof calls `poll` without testing it again.
    if (!hooks.start || !hooks.poll) {
        tell("cannot prove: the bot is not available here", true);
        return false;
    }
    std::vector<unsigned char> bytes;
    gb::FileUtils& files = gb::FileUtils::instance();
    const std::string path = files.fullPathForFilename("config");
    if (path.empty() || !files.readBinary(path, bytes)) {
        tell("cannot prove: the configuration cannot be read", true);
        return false;
    }
    std::string config(bytes.begin(), bytes.end()), withLevel, error;
    // The edited record is put into a copy of the configuration text, so unsaved changes are
    // proven too. The bot starts only if that worked, and either failure leaves its reason in
    // `error`. A level past the shipped ones is played under the last shipped number.
    if (!LevelStore::configWith(config, m_level, m_number, withLevel, error) ||
        !hooks.start(withLevel, std::min(m_number, LevelStore::kShippedLevels), kProofSeeds,
                     error)) {
        tell("cannot prove: " + error, true);
        return false;
    }
    // Set only once the run has started, so a failed start leaves the earlier progress and proof
    // as they were. The total is filled in now so that it shows before the first poll.
    m_proving = true;
    m_progress = ProofProgress();
    m_progress.total = kProofSeeds;
    tell("proving on " + std::to_string(kProofSeeds) + " seeds", false);
    return true;
}

void EditorSession::pollProof() {
    if (!m_proving) return;
    const ProofHooks& hooks = EditorPlaces::current().proof;
    m_progress = hooks.poll(EditorPlaces::current().proofWaitsForGames);
    if (!m_progress.finished) return;
    // Cleared before the error is looked at, so a run that broke off does not block the next one.
    // In that case the summary of an earlier proof stays.
    m_proving = false;
    if (!m_progress.error.empty()) {
        tell("the proof broke off: " + m_progress.error, true);
        return;
    }
    m_hasProof = true;
    m_proof = summarise(m_progress.games, m_number);
    tell(std::string("proven: ") + verdictName(m_proof.verdict), false);
}

void EditorSession::tell(const std::string& message, bool refused) {
    m_message = message;
    m_refused = refused;
}

// Empty cells are left out; the others are written as [row, column, code]. The figures of a proof
// appear only once one has finished, while "running", "done" and "total" are there from the start.
Json::Value EditorSession::editorDump() const {
    Json::Value d = Json::Value(Json::objectValue);
    d["level"] = m_number;
    d["code"] = chosenCode();
    d["tool"] = paletteEntries()[m_entry].name;
    Json::Value cells = Json::Value(Json::arrayValue);
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < m_columns; ++c)
            if (const int code = m_level.targetGrids[r][c]) {
                Json::Value cell = Json::Value(Json::arrayValue);
                cell.append(r);
                cell.append(c);
                cell.append(code);
                cells.append(cell);
            }
    d["cells"] = cells;
    Json::Value fields = Json::Value(Json::objectValue);
    for (int i = 0; i < kLevelFieldCount; ++i) {
        const LevelFieldInfo& info = levelFieldInfo(levelFieldAt(i));
        const double value = fieldValue(m_level, info.field);
        // A fill of 0.35 is held as a float and widens to about 0.34999999; rounding to
        // thousandths writes 0.35 again.
        if (info.fraction)
            fields[info.key] = std::round(value * 1000.0) / 1000.0;
        else
            fields[info.key] = static_cast<int>(std::lround(value));
    }
    d["fields"] = fields;
    d["selectedField"] = levelFieldInfo(m_field).key;
    d["undoDepth"] = static_cast<Json::UInt64>(m_history.undoDepth());
    d["redoDepth"] = static_cast<Json::UInt64>(m_history.redoDepth());
    d["message"] = m_message;
    d["refused"] = m_refused;
    Json::Value proof = Json::Value(Json::objectValue);
    proof["running"] = m_proving;
    proof["done"] = m_progress.done;
    proof["total"] = m_progress.total;
    if (m_hasProof) {
        proof["games"] = m_proof.games;
        // One decimal is kept, so 66.67 is written as 66.7.
        proof["winPercent"] = std::round(m_proof.winPercent * 10.0) / 10.0;
        proof["medianMoves"] = m_proof.medianMoves;
        Json::Value stars = Json::Value(Json::arrayValue);
        for (int count : m_proof.starCounts) stars.append(count);
        proof["stars"] = stars;
        proof["verdict"] = verdictName(m_proof.verdict);
        Json::Value band = Json::Value(Json::arrayValue);
        band.append(std::round(m_proof.band.least * 10.0) / 10.0);
        band.append(std::round(m_proof.band.most * 10.0) / 10.0);
        proof["band"] = band;
    }
    d["lastProof"] = proof;
    return d;
}
