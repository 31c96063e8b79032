#pragma once
// The four colour skills of the player's animal: what each lantern credits,
// shows and loads. Indexed by Skill_Color.
#include "board/BubbleCodes.h"

enum Skill_Color : int {
    SKILL_RED = 0,
    SKILL_BLUE = 1,
    SKILL_GREEN = 2,
    SKILL_YELLOW = 3,
};
constexpr int kSkillCount = 4;

struct SkillLook {
    const char* name;    // "red", ... (the dump's member names)
    int creditedColour;  // bursts of this colour fill the lantern
    const char* button;  // HUD widget names
    const char* light;
    const char* gauge;         // sprite frame of the energy bar
    const char* lantern;       // skeletal animation on the button
    const char* fullMovement;  // the lantern's movement while full
    // Decorations of a full lantern: a particle trail and an orb animation;
    // null for the blue lantern, which only changes its movement.
    const char* fullParticle;
    const char* fullOrb;
    int bubbleCode;           // the special bubble the skill loads
    const char* useParticle;  // bursts over the cannon when the skill is used
    int fullEffectIndex;      // argument of addSkillFullCycleFeffect
};

inline const SkillLook& skillLook(int colour) {
    static const SkillLook kLooks[kSkillCount] = {
        {"red", 2, "Button_red_lantern", "Image_red_light", "youxizhong-jinenghong.png", "red",
         "fire", "res/effect_bubble/Fire/Fire.plist", "redball", BUBBLE_BOMB,
         "res/skill_ready_red_star.plist", 1},
        {"blue", 5, "Button_blue_lantern", "Image_blue_light", "youxizhong-jinenglan.png", "blue",
         "electrification", nullptr, nullptr, BUBBLE_ROW, "res/skill_ready_blue_star.plist", 2},
        {"green", 1, "Button_green_lantern", "image_green_light", "youxizhong-jinenglv.png",
         "purple", "ice", "res/effect_bubble/Snow/Snow.plist", "greenball", BUBBLE_COLUMN,
         "res/skill_ready_yellow_star.plist", 3},
        {"yellow", 3, "Button_yellow_lantern", "Image_yellow_light", "youxizhong-jinenghuang.png",
         "yellow", "whirlwind", "res/effect_bubble/paopao03/paopao03.plist", "yellowball",
         BUBBLE_WHIRLWIND, "res/skill_ready_purple_star.plist", 4},
    };
    return kLooks[colour];
}
