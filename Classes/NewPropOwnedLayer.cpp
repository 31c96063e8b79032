/*
 * Stores the data passed to display() for getData() and detaches from the parent on removal.
 */
#include "NewPropOwnedLayer.h"

NewPropOwnedLayer* NewPropOwnedLayer::create() {
    return gb::createAutoreleased<NewPropOwnedLayer>();
}

void NewPropOwnedLayer::display(TutorialData data) {
    m_data = data;
}

void NewPropOwnedLayer::playRemoveAnim() {
    removeFromParent();
}
