/*
 * Starts from the all-true defaults and switches off what the current guide forbids; with neither
 * guide, close waits for an idle page and start follows its visibility.
 */
#include "screens/shop/PreLevelTouchRules.h"

PreLevelTouchRules PreLevelTouchRules::forGuide(int guideId, bool busy, bool startShown) {
    PreLevelTouchRules rules;
    switch (guideId) {
        case kSuitGuide:
            rules.close = rules.pagesAndArrows = rules.suit2 = rules.start = false;
            break;
        case kStartGuide:
            rules.close = rules.pagesAndArrows = rules.keepSuit1 = rules.suit2 = false;
            break;
        default:
            rules.close = !busy;
            rules.start = startShown;
            break;
    }
    return rules;
}
