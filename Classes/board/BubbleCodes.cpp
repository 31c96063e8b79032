/*
 * Holds the rules for bubble codes: how a level's code splits into a bubble code and markings,
 * which filter type a bubble carries, and whether one code passes a filter against another.
 * Decoding supplies the values a board cell is filled with, and the filter type is then derived
 * from them. Board and BoardSearch both rest their queries on checkBubbleState(), so a change to a
 * filter there affects counting, floods and specials alike. The functions keep no state of their
 * own.
 */
#include "board/BubbleCodes.h"

// Returns a pointer to the table's own entry, or null for a code that is not an area special, so
// callers have to test it.
const AreaSpecial* areaSpecialOfCode(int code) {
    for (const AreaSpecial& special : kAreaSpecials)
        if (special.code == code) return &special;
    return nullptr;
}

const AreaSpecial* areaSpecialOfKind(int kind) {
    for (const AreaSpecial& special : kAreaSpecials)
        if (special.kind == kind) return &special;
    return nullptr;
}

BUBBLE_FILTER_TYPE filterTypeFor(int state, int chainState, int reduceMovesState, int addMovesState,
                                 int addEnergyState) {
    // The order sets the priority: markings win over the bubble code, and a lock wins over the
    // other markings. A lock showing colour 3 therefore gets FILTER_CHAIN, not FILTER_SAME_COLOUR.
    if (isLockCode(chainState)) return FILTER_CHAIN;
    if (isReduceMovesCode(reduceMovesState)) return FILTER_REDUCE_MOVES;
    if (isAddMovesCode(addMovesState)) return FILTER_ADD_MOVES;
    if (isAddEnergyCode(addEnergyState)) return FILTER_ADD_ENERGY;
    switch (state) {
        case BUBBLE_WATER:
        case BUBBLE_SUPER:
            return FILTER_PASS_THROUGH;
        case BUBBLE_COLOUR_CHANGER:
            return FILTER_COLOUR_CHANGER;
        case BUBBLE_BOMB:
            return FILTER_BOMB;
        case BUBBLE_SIX_COLOUR:
            return FILTER_SIX_COLOUR;
        case BUBBLE_ROW:
            return FILTER_ROW;
        case BUBBLE_COLUMN:
            return FILTER_COLUMN;
        case BUBBLE_WHIRLWIND:
            return FILTER_WHIRLWIND;
        case BUBBLE_THORN:
            return FILTER_THORN;
        case BUBBLE_DEATH:
            return FILTER_DEATH;
        case BUBBLE_DRAIN:
            return FILTER_DRAIN;
        case BUBBLE_RANDOM_COLOUR:
            return FILTER_RANDOM_COLOUR;
        default:
            return FILTER_SAME_COLOUR;
    }
}

// `a` is the candidate and `b` the reference, and swapping them can change the answer.
// `shownColour` matters only under FILTER_SAME_COLOUR for a random-colour candidate.
bool checkBubbleState(int a, int b, int filter, int shownColour) {
    // Comes before the reference test below, so FILTER_ANY accepts any bubble even when the
    // reference is a stone.
    if (filter == FILTER_ANY) return a > 0;
    // Stones, thorns and drains as references set nothing off and match nothing.
    if (b == BUBBLE_STONE || b == BUBBLE_THORN || b == BUBBLE_DRAIN) return false;
    const bool passThrough = b == BUBBLE_SUPER || a == BUBBLE_WATER;
    switch (filter) {
        case FILTER_SAME_COLOUR:
            // A random-colour bubble showing 3 matches reference 3 but not 2. A six-colour
            // candidate matches whatever reference gets this far, while a plain candidate against
            // a six-colour reference needs FILTER_SIX_COLOUR.
            return a == b || a == BUBBLE_SIX_COLOUR ||
                   (a == BUBBLE_RANDOM_COLOUR && shownColour == b);
        case FILTER_COLOUR_OR_SHOT_SPECIAL:
            return isPlainColour(a) || a == BUBBLE_SUPER || a == BUBBLE_BOMB ||
                   a == BUBBLE_SIX_COLOUR;
        case FILTER_PASS_THROUGH:
            return passThrough;
        case FILTER_BLOCKING:
            // Among occupied cells this is the exact opposite of FILTER_PASS_THROUGH.
            return a > 0 && !passThrough;
        case FILTER_SIX_COLOUR:
            return b == BUBBLE_SIX_COLOUR && isPlainColour(a);
        case FILTER_BOMB:
            return b == BUBBLE_BOMB && a > 0;
        case FILTER_COLOUR_CHANGER:
            return a == BUBBLE_COLOUR_CHANGER;
        case FILTER_PLAIN_COLOUR:
            return isPlainColour(a);
        case FILTER_EVERY_CELL:
            return true;
        case FILTER_SPECIAL_TRIGGER:
            // A blank special or a death bubble sets off only its own kind; any other reference
            // that gets this far sets off every code above BUBBLE_SUPER.
            if (b == BUBBLE_BLANK_SPECIAL) return a == BUBBLE_BLANK_SPECIAL;
            if (b == BUBBLE_DEATH) return a == BUBBLE_DEATH;
            return a > BUBBLE_SUPER;
        case FILTER_THORN:
            // A thorn passes for reference 3 but not for 8, as the reference may be at most 7.
            return a == BUBBLE_THORN && b <= 7;
        case FILTER_CHAIN:
            // Tests the bubble code, not the chain state. A lock's code is just its colour digit,
            // so the lock itself does not pass.
            return a >= 1011 && a <= 1139;
        default:
            return false;  // the remaining values name kinds, never match
    }
}

LevelCell decodeLevelCode(int code) {
    LevelCell cell;
    // Zero and negative codes give a default cell; fillFromGrid() takes its code as the sign of an
    // empty place.
    if (code <= 0) return cell;
    cell.code = code;
    if (code == BUBBLE_RANDOM_COLOUR) {
        cell.state = code;
        cell.overlay = "random_bubble.png";
    } else if (isCatCode(code)) {
        // Taking off 50 leaves the bubble code, so 53 gives 3 with a cat.
        cell.state = code - 50;
        cell.hasCat = true;
    } else if (isReduceMovesCode(code)) {
        cell.reduceMovesState = code;
        // The last digit is the colour, and the whole code is kept as the marking, from which the
        // filter type is derived. Energy and lock codes are split the same way.
        cell.state = code % 10;
        cell.overlay = "reduce_moves.png";
    } else if (isAddMovesCode(code)) {
        cell.addMovesState = code;
        cell.state = code % 10;
        cell.overlay = "add_moves.png";
    } else if (isAddEnergyCode(code)) {
        cell.addEnergyState = code;
        cell.state = code % 10;
        cell.overlay = "add_energy.png";
    } else if (isLockCode(code)) {
        cell.chainState = code;
        cell.state = code % 10;
    } else if (isChainPieceCode(code)) {
        cell.chainState = code;
        // A chain piece keeps its whole code as its state, because FILTER_CHAIN and
        // chainPiecesOf() recognise it by that; unlockAt() later cuts it down to the colour digit.
        cell.state = code;
        cell.spriteNumber = code % 10;
        // Returns early so the sprite number stays the colour digit, such as 4 for 1034; the
        // shared line below would replace it with the whole code.
        return cell;
    } else {
        cell.state = code;
    }
    cell.spriteNumber = cell.state;
    return cell;
}
