#pragma once
// The tags the level finds its nodes, widgets and actions by, in one place so
// that no two parts of the level pick the same number for different things
// on one parent. The popups' tags on the scene are in common/PopupTags.h.
//
// A few numbers repeat (2015, 200): they tag children of different parents,
// where they cannot meet.

// ---- Children of the level layer ----
// The player's animal.
constexpr int kAnimalTag = 6000;
// The dark overlay while the animal's power plays.
constexpr int kPowerOverlayTag = 9527;
// The props' effects; a new level removes whatever is left of them.
constexpr int kPropEffectTags[] = {20096, 20097, 20098};
// A hanging cat's armature is tagged with its cell's key plus this.
constexpr int kHangingCatTagBase = 10000;

// ---- Children of a bubble's sprite ----
// The particle trails of a super or six-colour bubble (both carry it).
constexpr int kPropParticleTag = 1000;
// The particle trail of a skill bubble.
constexpr int kSkillParticleTag = 2015;
// Tag of a bonus bubble's own sprite: while the bonus runs only the tagged
// ones sound when they burst.
constexpr int kSoundingBonusTag = -10086;

// ---- Children of the HUD's buttons and bars ----
// A full lantern's decorations on its button.
constexpr int kSkillTrailTag = 2015;
constexpr int kSkillOrbTag = 2017;
// The aim line's stars on its prop button, gone once it is used.
constexpr int kLineStarsTag = 1002;
// The mark of a super or six-colour bubble waiting in the cannon, on its button.
constexpr int kPropInUseTag = 2016;
// The slot on the animal bar's background while the bar is full.
constexpr int kAnimalSlotTag = 2005;
// The glow on the animal's portrait while the bar is full.
constexpr int kPortraitGlowTag = 300;

// ---- Widgets of the HUD layout ----
// The star bar's three stars are kBarStarTag + 0..2, their markers
// kStarMarkerTag + 0..2.
constexpr int kBarStarTag = 100;
constexpr int kStarMarkerTag = 200;

// ---- Actions ----
// The animal bar filling up to full.
constexpr int kFillToFullTag = 10088;
// The animal's portrait pulsing while the bar is full.
constexpr int kPortraitPulseTag = 200;
// A star of the star bar popping in.
constexpr int kStarPopActionTag = 10086;
