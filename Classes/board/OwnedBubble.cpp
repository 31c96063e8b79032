/*
 * Defines the cell's special members where bubble is a complete type, as unique_ptr needs to
 * delete it; take() leaves the cell null.
 */
#include "board/OwnedBubble.h"

#include "level/bubble.h"

OwnedBubble::OwnedBubble() = default;
OwnedBubble::OwnedBubble(std::unique_ptr<bubble> owned) : m_bubble(std::move(owned)) {}
OwnedBubble::OwnedBubble(OwnedBubble&& other) noexcept = default;
OwnedBubble& OwnedBubble::operator=(OwnedBubble&& other) noexcept = default;
OwnedBubble::~OwnedBubble() = default;

std::unique_ptr<bubble> OwnedBubble::take() {
    return std::move(m_bubble);
}
