#pragma once
// Bubble codes, bubble kinds and the predicate every board query is built on.
// Kept free of the scene graph so the rules can be checked on their own.
#include "profile/LevelCodes.h"

// Physics runs in metres; layout in design points. 20 points make a metre.
constexpr float PIXEL_METER_RADIO = 0.05f;

// A bubble's kind and, with the same values, the filter of a board query.
enum BUBBLE_FILTER_TYPE {
    FILTER_SAME_COLOUR = 1000,
    FILTER_COLOUR_OR_SHOT_SPECIAL = 1001,
    FILTER_PASS_THROUGH = 1002,
    FILTER_ANY = 1003,
    FILTER_BLOCKING = 1004,
    FILTER_SIX_COLOUR = 1005,
    FILTER_BOMB = 1006,
    FILTER_COLOUR_CHANGER = 1007,
    FILTER_PLAIN_COLOUR = 1008,
    FILTER_EVERY_CELL = 1009,
    FILTER_SPECIAL_TRIGGER = 1010,
    FILTER_ROW = 1011,
    FILTER_COLUMN = 1012,
    FILTER_WHIRLWIND = 1013,
    FILTER_THORN = 1014,
    FILTER_RANDOM_COLOUR = 1026,
    FILTER_CHAIN = 1027,
    FILTER_REDUCE_MOVES = 1028,
    FILTER_ADD_MOVES = 1029,
    FILTER_ADD_ENERGY = 1030,
    FILTER_DRAIN = 1031,
    FILTER_DEATH = 1032,
};

// Runtime codes with a meaning of their own.
enum BubbleCode {
    BUBBLE_EMPTY = 0,
    BUBBLE_WATER = 8,
    BUBBLE_STONE = 10,
    BUBBLE_COLOUR_CHANGER = 11,
    BUBBLE_SUPER = 12,
    BUBBLE_BOMB = 13,
    BUBBLE_SIX_COLOUR = 14,
    BUBBLE_ROW = 15,
    BUBBLE_COLUMN = 16,
    BUBBLE_WHIRLWIND = 17,
    BUBBLE_THORN = 18,
    BUBBLE_BLANK_SPECIAL = 19,
    BUBBLE_DEATH = 20,
    BUBBLE_DRAIN = 21,
    BUBBLE_RANDOM_COLOUR = 30,
};

// The specials that burst an area around them, each written once: the bomb,
// row, column and whirlwind bubbles (the shots the animal's skills load).
struct AreaSpecial {
    BubbleCode code;
    BUBBLE_FILTER_TYPE kind;
    // How long its burst animation leads the first burst of its batch.
    float burstLead;
    // Whether, once set off, it also sets off the specials beside it; the
    // others take their whole area at once.
    bool setsOffNeighbours;
};
inline constexpr AreaSpecial kAreaSpecials[] = {
    {BUBBLE_BOMB, FILTER_BOMB, 0.6f, false},
    {BUBBLE_ROW, FILTER_ROW, 0.9f, false},
    {BUBBLE_COLUMN, FILTER_COLUMN, 1.225f, false},
    {BUBBLE_WHIRLWIND, FILTER_WHIRLWIND, 1.15f, true},
};
// The area special of that code, or null.
const AreaSpecial* areaSpecialOfCode(int code);
// The area special of that kind (filter type), or null.
const AreaSpecial* areaSpecialOfKind(int kind);

// The last code of the specials' block; 13 up to it are specials.
constexpr int kLastSpecialCode = 29;
// The specials whose presence makes a burst happen without a colour group:
// the special block but the six-colour and thorn bubbles.
inline bool isTriggeringSpecial(int code) {
    return code >= BUBBLE_BOMB && code <= kLastSpecialCode && code != BUBBLE_SIX_COLOUR &&
           code != BUBBLE_THORN;
}
// The first chain link piece that never bursts; pieces below it (line 0) do.
constexpr int kFirstLinkedPiece = 1111;
// What a burst counts as in the points: colour-like bubbles score the low
// rates, the "special counted" ones a flat rate.
inline bool isColourLike(int code) {
    return isPlainColour(code) || code == BUBBLE_SIX_COLOUR;
}
inline bool isSpecialCounted(int code) {
    return code == BUBBLE_RANDOM_COLOUR || code == BUBBLE_COLOUR_CHANGER || code == BUBBLE_THORN;
}

// The kind of a bubble from its markings, the first matching rule winning.
BUBBLE_FILTER_TYPE filterTypeFor(int state, int chainState, int reduceMovesState, int addMovesState,
                                 int addEnergyState);

// Whether a candidate cell of code `a` passes `filter` against reference code
// `b`. `shownColour` is the colour a random-colour candidate shows right now.
bool checkBubbleState(int a, int b, int filter, int shownColour);

// What one integer of a level grid becomes on the board.
struct LevelCell {
    int code = 0;  // the level's own integer; 0 for an empty cell
    int state = 0;
    int chainState = 0;
    int reduceMovesState = 0;
    int addMovesState = 0;
    int addEnergyState = 0;
    int spriteNumber = 0;  // n of "bubble_%d.png"
    bool hasCat = false;
    const char* overlay = nullptr;  // frame drawn over the bubble, if any
};

LevelCell decodeLevelCode(int code);
