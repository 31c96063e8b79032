#pragma once
// The decorations of the special bubbles: skeletal animations on their sprites
// and, while they are not resting on the board, particle trails.
class bubble;

void decorateSpecialBubble(bubble* b);
