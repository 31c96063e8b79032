#pragma once
// The one way a refused purchase is told to the player: a short notice over
// whatever screen is running, with a sound, that fades by itself and takes no
// touch. Shop, level-end popup and level reach it through the navigator; the
// controller tells with it that progress cannot be saved.
#include <string>

enum class PayRefusal;

namespace PayNotice {
constexpr const char* kSound = "res/music/ogg/Refused.ogg";
// Its tag on the running scene: above every popup, and outside the tags of
// the popups the back key closes.
constexpr int kTag = 250;

// What the notice says; empty when the refusal needs no words (an item that
// is not for sale only shows itself).
std::string textOf(PayRefusal why);
// Shows the notice on the running scene, replacing one still on show.
void show(PayRefusal why);
// The same notice with other words, on show for `seconds` before it fades.
void showWords(const std::string& text, float seconds);
// The words of the notice on show; empty with none.
std::string shownText();
}  // namespace PayNotice
