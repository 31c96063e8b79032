/*
 * Keeps the data given to display() and detaches from the parent on removal.
 */
#include "GuideLayer.h"

GuideLayer* GuideLayer::create() {
    return gb::createAutoreleased<GuideLayer>();
}

void GuideLayer::display(TutorialData data) {
    m_data = data;
}

void GuideLayer::playRemoveAnim() {
    removeFromParent();
}
