#include "board/TurnResolver.h"

#include <algorithm>

bool TurnResolver::collectLanding(int key, std::vector<int>& turnKeys) {
    std::vector<int> bursting;
    if (!m_rules.findBursts(key, bursting)) return false;
    // A six-colour shot may list a key more than once; the turn takes it once.
    for (int k : bursting)
        if (std::find(turnKeys.begin(), turnKeys.end(), k) == turnKeys.end()) turnKeys.push_back(k);
    return true;
}

void TurnResolver::prepareSuperPass(std::vector<int>& crossed) const {
    m_rules.setOffSpecials(crossed);
    m_rules.dropLinkedPieces(crossed);
}

TurnResult TurnResolver::resolveBatch(const std::vector<int>& keys, const BatchSetting& setting) {
    TurnResult result = burstBatch(keys, setting);
    // What hung only from the bubbles that burst goes next.
    std::vector<int> falling;
    m_rules.findFalling({}, falling);
    dropKeys(falling, setting.fallDelay, setting.bonus, result);
    return result;
}

TurnResult TurnResolver::burstBatch(const std::vector<int>& keys, const BatchSetting& setting) {
    TurnResult result;
    result.turnScore = setting.turnScore;
    float t = setting.lead;
    for (int key : keys) {
        // A key listed twice burst the first time; an empty cell has nothing
        // to burst, score or recolour.
        if (m_board.codeOf(key) == 0) continue;
        burstOne(key, t, setting, keys.size(), result);
        t += setting.stagger;
    }
    result.burstsEnd = t;
    return result;
}

void TurnResolver::burstOne(int key, float t, const BatchSetting& setting, size_t batchSize,
                            TurnResult& result) {
    BubbleCell* cell = m_board.cell(key);
    Burst burst;
    burst.key = key;
    burst.delay = t;
    burst.kind = cell->m_filterType;
    burst.freesCat = cell->m_hasCat;
    if (burst.freesCat) result.catsFreed += 1;
    // A lock opens as it bursts, before it is scored.
    if (burst.kind == FILTER_CHAIN) {
        for (int k : m_board.unlockAt(key)) burst.unlocked.push_back(m_board.cell(k));
    }
    burst.points = m_rules.burstPoints(key, setting.bonus);
    burst.pointsCount = batchSize >= 2;
    if (burst.pointsCount) result.turnScore += burst.points;
    if (setting.superPass) result.turnScore = kSuperPassTurnScore;
    // Colour changers beside it take its colour while it still sits in its cell.
    if (setting.recolour) burst.recoloured = recolourBeside(key);
    burst.cell = m_board.vacate(key);
    m_board.cell(key)->m_isShot = burst.cell->m_isShot;
    result.bursts.push_back(std::move(burst));
}

void TurnResolver::dropKeys(const std::vector<int>& keys, float delay, bool bonus,
                            TurnResult& result) {
    const float stagger = catReleaseStagger(static_cast<int>(keys.size()));
    result.fallDelay = delay;
    float t = delay;
    for (int key : keys) {
        if (m_board.codeOf(key) == 0) continue;  // gone already
        Fall fall;
        fall.key = key;
        fall.catDelay = t;
        fall.freesCat = m_board.cell(key)->m_hasCat;
        if (fall.freesCat) result.catsFreed += 1;
        // Scored as what falls, before its cell is emptied.
        fall.points = m_rules.fallPoints(key, bonus);
        result.turnScore += fall.points;
        fall.cell = m_board.vacate(key);
        result.falls.push_back(std::move(fall));
        t += stagger;
    }
}

float TurnResolver::catReleaseStagger(int dropped) {
    // A big drop releases its cats over 0.4 s in all.
    return dropped <= 3 ? 0.1f : 0.4f / static_cast<float>(dropped);
}

std::vector<Recolouring> TurnResolver::recolourBeside(int key) {
    std::vector<Recolouring> recoloured;
    const BubbleCell* bursting = m_board.cell(key);
    if (!bursting || isLockCode(bursting->m_chainState) || bursting->m_noColourSpread)
        return recoloured;
    const int colour = bursting->shownCode();
    for (int changer : m_rules.changersBeside(key)) {
        BubbleCell* turned = m_board.cell(changer);
        recoloured.push_back({turned, turned->recolourTo(colour)});
    }
    return recoloured;
}

std::vector<int> TurnResolver::stepRandomColours() {
    std::vector<int> stepped;
    for (int key = 0; key < m_board.heldCells(); ++key) {
        BubbleCell* b = m_board.cell(key);
        // Without its cycle (set at level start) it has no colour to show.
        if (!b || b->state != BUBBLE_RANDOM_COLOUR || b->m_colourCycle.empty()) continue;
        b->changeRandomColor();
        stepped.push_back(key);
    }
    return stepped;
}

std::vector<int> TurnResolver::blankSpecialsOfKind(int kind) {
    std::vector<int> blanked;
    for (int key = 0; key < m_board.heldCells(); ++key) {
        BubbleCell* b = m_board.cell(key);
        if (!b || b->m_filterType != kind) continue;
        b->state = BUBBLE_BLANK_SPECIAL;
        // The marker goes with its overlay, so the kind stays blank.
        b->m_reduceMovesState = 0;
        b->m_addMovesState = 0;
        b->m_addEnergyState = 0;
        b->setFilterTypeByState();
        blanked.push_back(key);
    }
    return blanked;
}
