// Matching, bursting, recolouring and falling as the level names them: the
// turn's rules decide (board/TurnRules, board/TurnResolver), the board's view
// plays what they decided (BoardView), and the level adds its sounds,
// credits and the hold on the board.
#include <memory>

#include "level/BubbleEffects.h"
#include "level/GameLayer.h"
#include "level/SpecialDecorations.h"
#include "level/bubble.h"

// Connects the key lists of a turn to the rules, the resolver and the view. The search members
// work on the caller's list through m_board.searchOver, while getEraseBubbles fills m_eraseList,
// which playBatch then plays: startBatch gives sounds and credits, m_turn works out the bursts
// and, if asked, the falls, m_boardView shows them, and endBatch stores the score and the hold.
// m_turnScore, m_eraseStagger and the four removed counts carry over between these steps, so they
// have to be set before a batch starts.
bool GameLayer::getSixRoundBubble(int key, std::vector<int>& list, int reference, int filter,
                                  int direction) {
    return m_board.searchOver(list).spread(key, reference, filter, direction);
}

void GameLayer::getSixRoundBubbleList(std::vector<int>& list, int reference, int filter,
                                      int direction) {
    m_board.searchOver(list).flood(reference, filter, direction);
}

void GameLayer::getSixRoundSpecialBubble(int key, std::vector<int>& list, int, int filter) {
    m_board.searchOver(list).setOffSpecialsFrom(key, filter);
}

void GameLayer::getSixRoundSpecialBubbleList(std::vector<int>& list, int, int filter) {
    m_board.searchOver(list).setOffSpecials(filter);
}

void GameLayer::pushSpecailList(int key, std::vector<int>& list) {
    m_board.searchOver(list).addSpecialArea(key);
}

// Both unnamed integers are ignored, so a caller can't shape the area through them.
bool GameLayer::getBombBubbleList(int key, std::vector<int>& list, int, int) {
    return m_board.searchOver(list).addBombArea(key);
}

bool GameLayer::getSameRowBubble(int key, std::vector<int>& list, int) {
    return m_board.searchOver(list).addRow(key);
}

bool GameLayer::getSameColumnBubble(int key, std::vector<int>& list, int) {
    return m_board.searchOver(list).addColumn(key);
}

bool GameLayer::getEraseBubbles(int key) {
    const bool bursts = m_rules.findBursts(key, m_eraseList);
    // The stagger is reset only when something bursts. Otherwise an earlier value stays in force,
    // such as the 0 that updateBubble sets for a super pass.
    if (bursts) m_eraseStagger = TurnRules::kBurstStagger;
    return bursts;
}

// ---- Tests and clean-ups of the lists ----

float GameLayer::countEraseDeley(const std::vector<int>& list) const {
    return m_rules.burstLead(list);
}

bool GameLayer::isHaveSpeicalBubbleTriger(const std::vector<int>& list) const {
    return m_rules.holdsTriggeringSpecial(list);
}

bool GameLayer::needChnageColor(const std::vector<int>& list) const {
    return m_rules.recoloursChangers(list);
}

bool GameLayer::removeSpecialKey(std::vector<int>& list, int code) const {
    return m_rules.dropCode(list, code);
}

void GameLayer::removeUnlockChainKey(std::vector<int>& list) const {
    m_rules.dropLinkedPieces(list);
}

// ---- Bursting and falling ----

BatchSetting GameLayer::batchSetting(float delay, bool recolour) const {
    BatchSetting setting;
    setting.lead = delay;
    setting.stagger = m_eraseStagger;
    setting.recolour = recolour;
    setting.superPass = m_superPending;
    // Any count other than zero turns the bonus flag on. updateBubble sets the count to 1 before a
    // super pass and to 0 before an ordinary turn, and finalDrop sets it to 0.
    setting.bonus = m_removedOtherCount != 0;
    setting.turnScore = m_turnScore;
    // One delay serves twice, as the lead of the bursts and as the delay of the falls.
    setting.fallDelay = delay;
    return setting;
}

void GameLayer::startBatch(const std::vector<int>& keys, bool popSound) {
    const size_t count = keys.size();
    if (count >= 3) getSillEnergy();
    getRemoveBubbleNum(m_removedColourCount, m_removedSpecialCount, m_removedCatCount,
                       m_removedOtherCount);
    // A super shot gets its pop here whatever the count, if popSound asks for it. The block below
    // leaves the pop out for super shots, so one batch can't sound it twice.
    if (m_superShot && popSound) playGameEffect("res/music/ogg/PopBurst.ogg");
    // A triggering special in the batch suppresses the pop, the skill power and the cheer, however
    // many keys burst.
    if (count >= 2 && !isHaveSpeicalBubbleTriger(keys)) {
        if (!m_superShot) playGameEffect("res/music/ogg/PopBurst.ogg");
        addAnimalSkillPower(0);
        playCatAnim("cheer");
        littleCatAction(1);
    }
}

// The hold is kept as a negative time and is only ever lengthened here. With m_waitTimer at -0.5,
// a burstsEnd of 0.8 sets it to -0.8, while a burstsEnd of 0.3 leaves it at -0.5.
void GameLayer::endBatch(const TurnResult& result, size_t count) {
    m_turnScore = result.turnScore;
    // The board holds still until the last burst.
    if (result.burstsEnd > -m_waitTimer) m_waitTimer = -result.burstsEnd;
    if (count == 1 && !m_superShot) playGameEffect("res/music/ballblast.mp3");
    // updateBubble tests this list each frame, so keys left in it would be burst again during a
    // super shot.
    m_eraseList.clear();
}

void GameLayer::playFalls(const TurnResult& result) {
    m_turnScore = result.turnScore;
    m_boardView.playFalls(result);
}

void GameLayer::doEraseBubble(float delay, bool recolour, bool popSound) {
    playBatch(delay, recolour, popSound, false);
}

void GameLayer::burstAndDrop(float delay, bool recolour, bool popSound) {
    playBatch(delay, recolour, popSound, true);
}

void GameLayer::playBatch(float delay, bool recolour, bool popSound, bool withFalls) {
    // A copy: the burst effects call back into the layer.
    const std::vector<int> keys = m_eraseList;
    startBatch(keys, popSound);
    const BatchSetting setting = batchSetting(delay, recolour);
    const TurnResult result =
        withFalls ? m_turn.resolveBatch(keys, setting) : m_turn.burstBatch(keys, setting);
    m_boardView.playBursts(result);
    endBatch(result, keys.size());
    if (!withFalls) return;
    // The falls played below come from the result, not from this list. Old keys are cleared so
    // that a later SeparateBubble does not drop them.
    m_separateList.clear();
    playFalls(result);
}

void GameLayer::followUpBurst(bubble& b, int kind) {
    switch (kind) {
        case FILTER_REDUCE_MOVES:
            showReduceMoves(b.m_position, 0.25f);
            break;
        case FILTER_ADD_MOVES:
            showAddMoves(b.m_position, 0.25f);
            break;
        case FILTER_ADD_ENERGY:
            addEnergy(b.m_position, 0.25f, b.state);
            break;
        case FILTER_DRAIN:
            emptyEnergy(b.m_position, 0.25f);
            break;
        case FILTER_DEATH:
            // dead ignores both arguments; it tells the flow that the bubble burst and whether
            // cats still hang.
            dead(b.m_position, 0.5f);
            break;
        default:
            break;
    }
}

// Reads m_eraseList, so it has to be called before a batch is played, because endBatch empties
// that list.
void GameLayer::getSeparateBubble(std::vector<int>& list) {
    m_rules.findFalling(m_eraseList, list);
}

void GameLayer::SeparateBubble(float delay) {
    const std::vector<int> keys = m_separateList;
    TurnResult result;
    // playFalls writes the result's score back to m_turnScore, so the points gathered so far must
    // go in first or they would be lost.
    result.turnScore = m_turnScore;
    m_turn.dropKeys(keys, delay, m_removedOtherCount != 0, result);
    m_separateList.clear();
    playFalls(result);
}

// ---- Bubbles that change their code ----

void GameLayer::getChangeColorBubble(int key, std::vector<int>& list) {
    // Appends without looking for duplicates, so a changer that lies beside two keys can enter the
    // list twice over two calls.
    for (int changer : m_rules.changersBeside(key)) list.push_back(changer);
}

void GameLayer::doChangeColorBubble(int key, float delay) {
    m_boardView.showRecolourings(m_turn.recolourBeside(key), delay);
}

void GameLayer::changeRandomBubble() {
    m_boardView.showShownColours(m_turn.stepRandomColours());
}

void GameLayer::specialChange(int kind) {
    switch (kind) {
        case 1:
            changeSpecialBubble(FILTER_REDUCE_MOVES);
            break;
        case 2:
            changeSpecialBubble(FILTER_DEATH);
            break;
        case 3:
            changeSpecialBubble(FILTER_DRAIN);
            break;
        default:
            break;
    }
}

void GameLayer::changeSpecialBubble(int filter) {
    m_boardView.showBlanked(m_turn.blankSpecialsOfKind(filter));
}

void GameLayer::addBubbleParticle(bubble* b) {
    decorateSpecialBubble(b);
}

void GameLayer::removeParticle(gb::Node* node, int tag) {
    if (node) node->removeChildByTag(tag, true);
}
