/*
 * Sums up a board and its lanterns as one line of short names. It walks the held cells, gathers a
 * name for each mechanic met, then appends the skills whose lanterns are shown.
 */
#include "Mechanics.h"

#include <set>
#include <vector>

#include "board/SkillTable.h"

std::string mechanicsOf(const Board& board, const LevelView& view) {
    // The set drops repeats and sorts the names, so the text does not depend on where the bubbles
    // sit.
    std::set<std::string> found;
    for (int key = 0; key < board.heldCells(); ++key) {
        const BubbleCell* c = board.cell(key);
        if (!c || c->state == 0) continue;
        // Chains and markers are read apart from the bubble's kind, so a chained water bubble adds
        // both "chains" and "water".
        if (isLockCode(c->m_chainState) || isChainPieceCode(c->m_chainState))
            found.insert("chains");
        if (isReduceMovesCode(c->m_reduceMovesState) || isAddMovesCode(c->m_addMovesState) ||
            isAddEnergyCode(c->m_addEnergyState))
            found.insert("markers");
        switch (c->state) {
            case BUBBLE_WATER:
                found.insert("water");
                break;
            case BUBBLE_STONE:
                found.insert("stones");
                break;
            case BUBBLE_COLOUR_CHANGER:
                found.insert("changers");
                break;
            case BUBBLE_BOMB:
            case BUBBLE_ROW:
            case BUBBLE_COLUMN:
            case BUBBLE_WHIRLWIND:
                found.insert("specials");
                break;
            case BUBBLE_THORN:
                found.insert("thorns");
                break;
            case BUBBLE_DEATH:
                found.insert("death");
                break;
            case BUBBLE_DRAIN:
                found.insert("drain");
                break;
            case BUBBLE_RANDOM_COLOUR:
                found.insert("random");
                break;
            default:
                break;
        }
    }
    std::string text;
    for (const std::string& name : found) text += (text.empty() ? "" : ",") + name;
    std::string skills;
    for (int c = 0; c < kSkillCount; ++c)
        if (view.lanterns[c].shown)
            skills += (skills.empty() ? "" : "+") + std::string(skillLook(c).name);
    // Skills follow in table order, joined by plus signs: water and stones with two lanterns give
    // "stones,water,skills:" and then the two names. With nothing found the text is empty.
    if (!skills.empty()) text += (text.empty() ? "skills:" : ",skills:") + skills;
    return text;
}
