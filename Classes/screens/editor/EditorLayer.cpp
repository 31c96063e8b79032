/*
 * Draws an editing session as a tree of plain nodes and turns touches and keys into calls on that
 * session. Nothing is updated in place: rebuild() drops the tree, lays it out again from the
 * session's state and fills m_spots with the touchable areas in the same pass, so the picture and
 * the hit areas agree. A touch is tried on the board first, as a paint or erase stroke, and then
 * on the spots, while the command buttons and their keys share run(). A command that leaves the
 * screen sets m_left, after which updates, new touches and keys have no effect.
 */
#include "screens/editor/EditorLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/VisibleRect.h"
#include "editing/EditorPalette.h"
#include "editing/EditorSession.h"
#include "editing/LevelFields.h"
#include "editing/LevelRules.h"
#include "engine/base/Ref.h"
#include "engine/input/Keys.h"
#include "engine/input/Touch.h"
#include "engine/labels/LabelTTF.h"
#include "screens/editor/EditorViews.h"

namespace {

constexpr float kCell = 48.f;
// The row distance of round cells packed as a honeycomb: 48 * sqrt(3) / 2 = 41.569, so neighbours
// in two adjacent rows lie about kCell apart, just as neighbours in one row do.
constexpr float kRowHeight = 41.569f;
constexpr float kButtonHeight = 34.f;
constexpr float kMessageHeight = 24.f;
constexpr float kPanelWidth = 172.f;
constexpr float kPaletteCell = 34.f;
constexpr float kFieldHeight = 21.f;
constexpr float kProofHeight = 92.f;
const gb::Color3B kInk(235, 235, 245);

// Prints with two decimals or rounded to a whole number, so 2.5 reads "2.50" with fraction set.
std::string fieldText(double value, bool fraction) {
    char text[32];
    std::snprintf(text, sizeof text, fraction ? "%.2f" : "%.0f", value);
    return text;
}

// The centre of a cell in the board node's own units, before scaling. The node's origin is the
// board's top left corner and y falls with the row; odd rows sit half a cell to the right. Row 1,
// column 0 gives x = 24 + 24 = 48 and y = -(41.569 + 24) = -65.569. Drawing and hit testing both
// use it, so they must keep sharing it.
gb::Vec2 homeOf(int row, int column) {
    const float shift = (row & 1) ? kCell / 2 : 0.f;
    return gb::Vec2{kCell * column + kCell / 2 + shift, -(kRowHeight * row + kCell / 2)};
}

}  // namespace

EditorLayer* EditorLayer::create(std::shared_ptr<EditorSession> session, Hooks hooks) {
    return gb::createAutoreleased<EditorLayer>(std::move(session), std::move(hooks));
}

bool EditorLayer::init(std::shared_ptr<EditorSession> session, Hooks hooks) {
    // The other methods use m_session without testing it, so a null session has to fail here.
    if (!gb::Layer::init() || !session) return false;
    m_session = std::move(session);
    m_hooks = std::move(hooks);
    setTouchMode(gb::TouchMode::OneByOne);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    scheduleUpdate();
    rebuild();
    return true;
}

void EditorLayer::onEnter() {
    gb::Layer::onEnter();
    EditorViews::loadArt();
    // The nodes made in init() date from before this load, so the tree is built again with the art
    // in place.
    rebuild();
}

// Polls the proof once a frame, but rebuilds only when the count of finished games or the running
// state differs from what rebuild() last drew. Frames without progress therefore keep the tree
// they have.
void EditorLayer::update(float) {
    if (m_left) return;
    m_session->pollProof();
    const ProofProgress& progress = m_session->proofProgress();
    if (progress.done != m_shownDone || m_session->proving() != m_shownProving) rebuild();
}

// Can run inside a spot's action, and it clears m_spots, so a caller must not hold a reference
// into that list across this call.
void EditorLayer::rebuild() {
    // m_board hangs under m_content and goes with it; buildBoard() sets the pointer again before
    // this method ends.
    if (m_content) m_content->removeFromParentAndCleanup(true);
    m_content = gb::Node::create();
    addChild(m_content);
    m_spots.clear();
    // These two values are what update() compares with, so they must be taken on each rebuild or
    // it would rebuild every frame.
    m_shownDone = m_session->proofProgress().done;
    m_shownProving = m_session->proving();

    const gb::Rect screen = VisibleRect::getVisibleRect();
    const float left = screen.getMinX(), bottom = screen.getMinY();
    const float width = screen.size.width, top = screen.getMaxY();
    // The backdrop's order of -10 keeps it behind the panels, which are added at -1.
    m_content->addChild(EditorViews::box(screen, gb::Color4B(24, 30, 48, 255)), -10);
    buildButtons(top);

    const float messageTop = top - kButtonHeight - 4;
    gb::LabelTTF* message = EditorViews::text(
        m_session->message(), 13,
        m_session->messageRefuses() ? gb::Color3B(255, 110, 100) : gb::Color3B(170, 230, 170));
    message->setPosition(gb::Vec2{left + width / 2, messageTop - kMessageHeight / 2});
    m_content->addChild(message);

    // The 7 are the colour swatches that buildPalette() places straight after the entries.
    const int entries = static_cast<int>(paletteEntries().size()) + 7;
    const int perRow = static_cast<int>(width / kPaletteCell);
    // Rounds the number of rows up. With a width of 480 there are 14 cells in a row, so 20 entries
    // and 7 swatches make (27 + 13) / 14 = 2 rows and a height of 72. The palette's height is
    // needed first, because the board and the right column share what is left above it.
    const float paletteHeight = kPaletteCell * ((entries + perRow - 1) / perRow) + 4;
    buildPalette(gb::Rect(left, bottom, width, paletteHeight));

    const float middleTop = messageTop - kMessageHeight;
    const float middleBottom = bottom + paletteHeight + 4;
    buildBoard(gb::Rect(left, middleBottom, width - kPanelWidth - 4, middleTop - middleBottom));
    buildPanel(gb::Rect(left + width - kPanelWidth, middleBottom + kProofHeight + 4, kPanelWidth,
                        middleTop - middleBottom - kProofHeight - 4));
    buildProof(gb::Rect(left + width - kPanelWidth, middleBottom, kPanelWidth, kProofHeight));
}

void EditorLayer::buildButtons(float top) {
    const gb::Rect screen = VisibleRect::getVisibleRect();
    struct Named {
        const char* words;
        EditorCommand command;
    };
    const Named buttons[] = {{"Test", EditorCommand::Test}, {"Prove", EditorCommand::Prove},
                             {"Save", EditorCommand::Save}, {"Undo", EditorCommand::Undo},
                             {"Redo", EditorCommand::Redo}, {"Back", EditorCommand::Back}};
    const float gap = 4.f;
    // Six buttons have seven gaps, counting both edges: a width of 480 gives (480 - 28) / 6, about
    // 75.3 each.
    const float w = (screen.size.width - gap * 7) / 6;
    for (int i = 0; i < 6; ++i) {
        const gb::Rect area(screen.getMinX() + gap + i * (w + gap), top - kButtonHeight - 2, w,
                            kButtonHeight);
        // Prove stays lit for as long as the proof runs; update() sees the end of it and has the
        // button redrawn.
        const bool lit = buttons[i].command == EditorCommand::Prove && m_session->proving();
        m_content->addChild(EditorViews::button(area, buttons[i].words, lit));
        // The lambda takes a copy, since it outlives the local button table.
        const EditorCommand command = buttons[i].command;
        m_spots.push_back({area, [this, command] { run(command); }});
    }
}

// Fits the whole board into the area at one scale and hangs it from the area's top left corner.
// The scale and origin kept here are what cellAt() uses to turn a screen point back into board
// units.
void EditorLayer::buildBoard(gb::Rect area) {
    const int rows = m_session->rows(), columns = m_session->columns();
    // The extra half cell makes room for the shifted odd rows: 11 columns need 48 * 11 + 24 = 552.
    const float fullWidth = kCell * columns + kCell / 2;
    // Rows overlap, so only one of them counts with its full height: 10 rows need 41.569 * 9 + 48,
    // about 422.1.
    const float fullHeight = kRowHeight * (rows - 1) + kCell;
    // The smaller ratio wins, so neither side overflows. A board of 552 by 422 in an area of 300
    // by 300 is scaled by 300 / 552, about 0.54.
    m_boardScale = std::min(area.size.width / fullWidth, area.size.height / fullHeight);
    m_boardOrigin = gb::Vec2{area.getMinX(), area.getMaxY()};
    m_board = gb::Node::create();
    m_board->setPosition(m_boardOrigin);
    m_board->setScale(m_boardScale);
    m_content->addChild(m_board);
    m_board->addChild(EditorViews::box(gb::Rect(0, -fullHeight, fullWidth, fullHeight),
                                       gb::Color4B(48, 62, 96, 255)),
                      -2);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const gb::Vec2 home = homeOf(r, c);
            // Wall cells get neither a slot nor a bubble. cellAt() does not leave them out, so it
            // is the session that answers a stroke there.
            if (LevelRules::isWallCell(r, c, columns)) continue;
            // An empty cell shows as a faint ring, so the grid can be seen.
            gb::Node* slot = EditorViews::box(
                gb::Rect(home.x - kCell / 2 + 3, home.y - kCell / 2 + 3, kCell - 6, kCell - 6),
                gb::Color4B(70, 86, 126, 255));
            m_board->addChild(slot, -1);
            if (const int code = m_session->codeAt(r, c)) {
                gb::Node* bubble = EditorViews::codeNode(code);
                bubble->setPosition(home);
                // Lower rows first, as the level stacks its chain pieces.
                m_board->addChild(bubble, r);
            }
        }
    // This spot has no action and onTouchBegan() passes over it; touches on the board are settled
    // by cellAt() before the spots are searched.
    m_spots.push_back({gb::Rect(m_boardOrigin.x, m_boardOrigin.y - fullHeight * m_boardScale,
                                fullWidth * m_boardScale, fullHeight * m_boardScale),
                       nullptr});
}

// Lays the level's number and its fields out from the top down, with y as the upper edge of the
// space still free.
void EditorLayer::buildPanel(gb::Rect area) {
    m_content->addChild(EditorViews::box(area, gb::Color4B(36, 44, 70, 255)), -1);
    float y = area.getMaxY();
    // The level's number, with the way to the one before and after.
    char title[48];
    std::snprintf(title, sizeof title, "level %d", m_session->number());
    const gb::Rect previous(area.getMinX() + 2, y - 24, 26, 22);
    const gb::Rect next(area.getMaxX() - 28, y - 24, 26, 22);
    m_content->addChild(EditorViews::button(previous, "<", false));
    m_content->addChild(EditorViews::button(next, ">", false));
    m_spots.push_back({previous, [this] { run(EditorCommand::PreviousLevel); }});
    m_spots.push_back({next, [this] { run(EditorCommand::NextLevel); }});
    gb::LabelTTF* heading = EditorViews::text(title, 16, kInk);
    heading->setPosition(gb::Vec2{area.getMidX(), y - 13});
    m_content->addChild(heading);
    y -= 28;
    // Rows shrink below kFieldHeight when the panel is low, so that all fields fit. If 172 units
    // were left for ten fields, each row would be 17.2 high instead of 21.
    const float rowHeight = std::min(kFieldHeight, (y - area.getMinY()) / kLevelFieldCount);
    for (int i = 0; i < kLevelFieldCount; ++i) {
        const LevelFieldInfo& info = levelFieldInfo(levelFieldAt(i));
        const bool selected = info.field == m_session->selectedField();
        const gb::Rect row(area.getMinX(), y - rowHeight, area.size.width, rowHeight);
        // Order 0 puts the highlight above the panel at -1 and below the texts and buttons at 1.
        if (selected) m_content->addChild(EditorViews::box(row, gb::Color4B(90, 80, 40, 255)), 0);
        gb::LabelTTF* label = EditorViews::text(info.label, 12, kInk);
        label->setAnchorPoint(gb::Vec2{0.f, 0.5f});
        label->setPosition(gb::Vec2{row.getMinX() + 4, row.getMidY()});
        m_content->addChild(label, 1);
        gb::LabelTTF* value =
            EditorViews::text(fieldText(fieldValue(m_session->level(), info.field), info.fraction),
                              12, gb::Color3B(255, 230, 140));
        value->setPosition(gb::Vec2{row.getMinX() + 112, row.getMidY()});
        m_content->addChild(value, 1);
        const gb::Rect minus(row.getMaxX() - 44, row.getMinY() + 1, 20, rowHeight - 2);
        const gb::Rect plus(row.getMaxX() - 22, row.getMinY() + 1, 20, rowHeight - 2);
        m_content->addChild(EditorViews::button(minus, "-", false), 1);
        m_content->addChild(EditorViews::button(plus, "+", false), 1);
        const LevelField field = info.field;
        // The minus and plus spots have to come before the row's own. They lie inside the row and
        // the first match takes the touch, so the other order would select the field and never
        // change its value.
        m_spots.push_back({minus, [this, field] { m_session->nudgeField(field, -1); }});
        m_spots.push_back({plus, [this, field] { m_session->nudgeField(field, 1); }});
        m_spots.push_back({row, [this, field] { m_session->selectField(field); }});
        y -= rowHeight;
    }
}

// Shows one of three states. A running proof comes first, so an earlier result stays hidden until
// the new run ends.
void EditorLayer::buildProof(gb::Rect area) {
    m_content->addChild(EditorViews::box(area, gb::Color4B(30, 36, 58, 255)), -1);
    std::vector<std::string> lines;
    const ProofProgress& progress = m_session->proofProgress();
    if (m_session->proving()) {
        const gb::Rect bar(area.getMinX() + 6, area.getMaxY() - 26, area.size.width - 12, 14);
        m_content->addChild(EditorViews::box(bar, gb::Color4B(60, 60, 80, 255)));
        // A total of 0 would divide by zero, so the bar stays empty then. With 30 of 120 done the
        // part is 0.25, which fills 40 of the bar's 160 units.
        const float part = progress.total > 0 ? float(progress.done) / float(progress.total) : 0.f;
        m_content->addChild(
            EditorViews::box(gb::Rect(bar.origin, gb::Size(bar.size.width * part, bar.size.height)),
                             gb::Color4B(120, 210, 120, 255)));
        lines.push_back("proving: " + std::to_string(progress.done) + " of " +
                        std::to_string(progress.total));
    } else if (m_session->hasProof()) {
        const ProofSummary& p = m_session->proof();
        char text[96];
        std::snprintf(text, sizeof text, "won %d of %d (%.0f%%)", p.won, p.games, p.winPercent);
        lines.push_back(text);
        std::snprintf(text, sizeof text, "median moves %.1f", p.medianMoves);
        lines.push_back(text);
        std::snprintf(text, sizeof text, "stars 1:%d 2:%d 3:%d", p.starCounts[1], p.starCounts[2],
                      p.starCounts[3]);
        lines.push_back(text);
        std::snprintf(text, sizeof text, "%s (wants %.0f-%.0f%%)", verdictName(p.verdict),
                      p.band.least, p.band.most);
        lines.push_back(text);
    } else {
        lines.push_back("not proven yet");
    }
    // While proving, the bar covers 12 to 26 units below the top, so the text starts at 40.
    // Otherwise it starts at 14, and the four result lines end at 14 + 3 * 19 = 71, inside
    // kProofHeight.
    float y = area.getMaxY() - (m_session->proving() ? 40 : 14);
    for (const std::string& line : lines) {
        gb::LabelTTF* label = EditorViews::text(line, 12, kInk);
        label->setPosition(gb::Vec2{area.getMidX(), y});
        m_content->addChild(label);
        y -= 19;
    }
}

void EditorLayer::buildPalette(gb::Rect area) {
    m_content->addChild(EditorViews::box(area, gb::Color4B(36, 44, 70, 255)), -1);
    // This has to match the count in rebuild(), which sized the area by it.
    const int perRow = static_cast<int>(area.size.width / kPaletteCell);
    // Shrinks a bubble of kCell to the palette cell less a small margin: 30 / 48 = 0.625.
    const float scale = (kPaletteCell - 4) / kCell;
    // Fills the rows from the top left. With 14 cells in a row, index 15 lands in the second row,
    // second column.
    const auto place = [&](int i) {
        return gb::Rect(area.getMinX() + (i % perRow) * kPaletteCell,
                        area.getMaxY() - (i / perRow + 1) * kPaletteCell, kPaletteCell,
                        kPaletteCell);
    };
    const std::vector<PaletteEntry>& entries = paletteEntries();
    int i = 0;
    for (; i < static_cast<int>(entries.size()); ++i) {
        const gb::Rect cell = place(i);
        if (i == m_session->chosenEntry())
            m_content->addChild(EditorViews::box(cell, gb::Color4B(250, 200, 60, 255)));
        // The code can depend on the chosen colour, which is why a change of colour needs the
        // palette drawn again.
        const int code = paletteCode(entries[i], m_session->chosenColour());
        // For code 0 codeNode() returns an empty node, so a cross is drawn to keep the entry
        // visible.
        if (code == 0) {
            gb::LabelTTF* cross = EditorViews::text("X", 20, gb::Color3B(255, 110, 100));
            cross->setPosition(gb::Vec2{cell.getMidX(), cell.getMidY()});
            m_content->addChild(cross, 1);
        } else {
            gb::Node* node = EditorViews::codeNode(code);
            node->setScale(scale);
            node->setPosition(gb::Vec2{cell.getMidX(), cell.getMidY()});
            m_content->addChild(node, 1);
        }
        const int entry = i;
        m_spots.push_back({cell, [this, entry] { m_session->chooseEntry(entry); }});
    }
    // The index runs on from the entries, so the swatches follow them without a gap. The plain
    // numbers 1 to 7 serve as level codes here.
    for (int colour = 1; colour <= 7; ++colour, ++i) {
        const gb::Rect cell = place(i);
        if (colour == m_session->chosenColour())
            m_content->addChild(EditorViews::box(cell, gb::Color4B(255, 255, 255, 255)));
        gb::Node* node = EditorViews::codeNode(colour);
        node->setScale(scale * 0.8f);
        node->setPosition(gb::Vec2{cell.getMidX(), cell.getMidY()});
        m_content->addChild(node, 1);
        m_spots.push_back({cell, [this, colour] { chooseColour(colour); }});
    }
}

// Undoes the board node's position and scale, then looks for the nearest cell centre. When it
// returns false, row and column keep the caller's values.
bool EditorLayer::cellAt(gb::Vec2 point, int& row, int& column) const {
    if (!m_board) return false;
    const gb::Vec2 local{(point.x - m_boardOrigin.x) / m_boardScale,
                         (point.y - m_boardOrigin.y) / m_boardScale};
    // Starting at the squared half cell, 24 * 24 = 576, limits a hit to the circle around a
    // centre. An offset of 20 and 10 gives 500 and hits; 20 and 20 gives 800 and falls between the
    // cells.
    float best = kCell * kCell / 4;
    bool found = false;
    for (int r = 0; r < m_session->rows(); ++r)
        for (int c = 0; c < m_session->columns(); ++c) {
            const gb::Vec2 home = homeOf(r, c);
            const float dx = home.x - local.x, dy = home.y - local.y;
            if (dx * dx + dy * dy < best) {
                best = dx * dx + dy * dy;
                row = r;
                column = c;
                found = true;
            }
        }
    return found;
}

void EditorLayer::paintAt(gb::Vec2 point) {
    int row = 0, column = 0;
    if (!cellAt(point, row, column)) return;
    // A drag sends many moves, so the tree is rebuilt only if placeChosen() returns true or there
    // is a refusal for the message line to show.
    if (m_session->placeChosen(row, column) || m_session->messageRefuses()) rebuild();
}

// Serves the erase stroke and also the Erase key, which calls it without a beginStroke() of its
// own.
void EditorLayer::eraseAt(gb::Vec2 point) {
    int row = 0, column = 0;
    if (!cellAt(point, row, column)) return;
    m_session->eraseCell(row, column);
    rebuild();
}

bool EditorLayer::onTouchBegan(gb::Touch* touch) {
    if (m_left) return true;
    const gb::Vec2 point = touch->getLocation();
    // Noted for every touch, whatever it hits, so that the Erase key has a place to act on.
    m_pointer = point;
    m_pointed = true;
    int row = 0, column = 0;
    if (touch->getId() == gb::kSecondaryButtonTouch) {
        // Off the board the secondary button is turned down here, so it can never set off a
        // button.
        if (!cellAt(point, row, column)) return false;
        m_erasing = true;
        // The stroke is opened before the first cell changes and closed in onTouchEnded(), so the
        // session gets a whole drag between one pair of calls.
        m_session->beginStroke();
        eraseAt(point);
        return true;
    }
    if (cellAt(point, row, column)) {
        m_painting = true;
        m_session->beginStroke();
        paintAt(point);
        return true;
    }
    for (const Spot& spot : m_spots)
        if (spot.action && spot.area.containsPoint(point)) {
            // The action is copied because it may call rebuild(), which clears m_spots and would
            // destroy the function while it runs. The loop's reference is dead afterwards too,
            // hence the return below.
            const auto action = spot.action;
            action();
            // Actions such as nudgeField() only change the session, so the redraw happens here,
            // unless the action has left the screen.
            if (!m_left) rebuild();
            return true;
        }
    return true;
}

void EditorLayer::onTouchMoved(gb::Touch* touch) {
    m_pointer = touch->getLocation();
    if (m_erasing && touch->getId() == gb::kSecondaryButtonTouch) {
        eraseAt(m_pointer);
        return;
    }
    if (m_painting) paintAt(m_pointer);
}

// Each button closes only its own stroke: releasing the primary one leaves an erase stroke open,
// and the other way round.
void EditorLayer::onTouchEnded(gb::Touch* touch) {
    if (m_erasing && touch->getId() == gb::kSecondaryButtonTouch) {
        m_erasing = false;
        m_session->endStroke();
        return;
    }
    if (!m_painting) return;
    m_painting = false;
    m_session->endStroke();
}

void EditorLayer::onTouchCancelled(gb::Touch* touch) {
    // A cancelled stroke is closed like a finished one and what it changed stays; without this the
    // session's stroke would remain open.
    onTouchEnded(touch);
}

void EditorLayer::onBackKey() {
    if (!m_left) run(EditorCommand::Back);
}

// Returns false only for a press the editor has no use for. Releases, and all keys once the screen
// is left, count as handled.
bool EditorLayer::onGameKey(gb::Key key, gb::KeyPhase phase) {
    if (phase != gb::KeyPhase::Pressed || m_left) return true;
    using gb::Key;
    switch (key) {
        case Key::Test:
            run(EditorCommand::Test);
            break;
        case Key::Prove:
            run(EditorCommand::Prove);
            break;
        case Key::Save:
            run(EditorCommand::Save);
            break;
        case Key::Undo:
            run(EditorCommand::Undo);
            break;
        case Key::Redo:
            run(EditorCommand::Redo);
            break;
        case Key::Edit:
            run(EditorCommand::Eraser);
            break;
        case Key::Left:
            run(EditorCommand::PreviousTool);
            break;
        case Key::Right:
            run(EditorCommand::NextTool);
            break;
        case Key::Up:
        case Key::FocusUp:
            run(EditorCommand::PreviousField);
            break;
        case Key::FocusDown:
            run(EditorCommand::NextField);
            break;
        case Key::Raise:
            run(EditorCommand::RaiseField);
            break;
        case Key::Lower:
            run(EditorCommand::LowerField);
            break;
        case Key::NextColour:
            // Steps through 1 to 7 and wraps: 3 gives 4, and 7 gives 7 % 7 + 1 = 1.
            chooseColour(m_session->chosenColour() % 7 + 1);
            break;
        case Key::Lantern1:
        case Key::Lantern2:
        case Key::Lantern3:
        case Key::Lantern4:
            // Relies on the four lantern keys being consecutive in the enum: Lantern3 gives 2 + 1
            // = 3.
            chooseColour(static_cast<int>(key) - static_cast<int>(Key::Lantern1) + 1);
            break;
        case Key::AnimalPower:
            chooseColour(5);
            break;
        case Key::Erase:
            // Until a first touch has been made there is no cell to erase, and the press is still
            // taken.
            if (m_pointed) eraseAt(m_pointer);
            break;
        default:
            return false;
    }
    return true;
}

void EditorLayer::chooseColour(int colour) {
    m_session->chooseColour(colour);
    rebuild();
}

bool EditorLayer::run(EditorCommand command) {
    switch (command) {
        case EditorCommand::Test:
            if (m_session->checkPlayable("test") && m_hooks.testPlay) {
                // Set before the hook is called, so whatever reaches this layer during or after
                // the hook finds it already left. The early return skips the rebuild for the same
                // reason.
                m_left = true;
                m_hooks.testPlay();
                return false;
            }
            break;
        case EditorCommand::Prove:
            m_session->startProof();
            break;
        case EditorCommand::Save:
            m_session->saveLevel();
            break;
        case EditorCommand::Undo:
            m_session->undoChange();
            break;
        case EditorCommand::Redo:
            m_session->redoChange();
            break;
        case EditorCommand::Back:
            if (m_hooks.leave) {
                m_left = true;
                m_hooks.leave();
                return false;
            }
            break;
        case EditorCommand::NextTool:
            m_session->stepEntry(1);
            break;
        case EditorCommand::PreviousTool:
            m_session->stepEntry(-1);
            break;
        case EditorCommand::Eraser:
            // Relies on the eraser being the first entry of the palette.
            m_session->chooseEntry(0);
            break;
        case EditorCommand::NextField:
            m_session->selectField(1);
            break;
        case EditorCommand::PreviousField:
            m_session->selectField(-1);
            break;
        case EditorCommand::RaiseField:
            m_session->nudgeField(m_session->selectedField(), 1);
            break;
        case EditorCommand::LowerField:
            m_session->nudgeField(m_session->selectedField(), -1);
            break;
        case EditorCommand::NextLevel:
        case EditorCommand::PreviousLevel: {
            const int number = m_session->number() + (command == EditorCommand::NextLevel ? 1 : -1);
            // Level numbers start at 1, so stepping back from level 1 only redraws the screen.
            if (number >= 1 && m_hooks.openLevel) {
                m_left = true;
                m_hooks.openLevel(number);
                return false;
            }
            break;
        }
    }
    // Commands that stay on the screen end here, including a refused test, whose message is drawn
    // by this rebuild.
    rebuild();
    return true;
}
