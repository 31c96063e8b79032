// The three kinds of label: a bitmap font (.fnt and its page), an atlas of equal cells
// (the first cell's character is given), and plain text drawn by the system font.
// A score counts up to show setString on each.
#include <memory>
#include <string>

#include "ExampleHarness.h"
#include "engine/labels/LabelAtlas.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/labels/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

gb::Scene* makeScene() {
    gb::Scene* scene = gb::Scene::create();
    scene->addChild(gb::LayerColor::create(gb::Color4B(60, 30, 70, 255)), -1);

    gb::LabelTTF* caption = gb::LabelTTF::create("Labels: bitmap font, atlas, text", "sans", 26);
    caption->setPosition(240, 740);
    scene->addChild(caption);
    gb::LabelTTF* wrapped = gb::LabelTTF::create(
        "Text labels are white in their texture;\nthe node colour tints them.", "sans", 20);
    wrapped->setColor(gb::Color3B(255, 220, 120));
    wrapped->setPosition(240, 660);
    scene->addChild(wrapped);

    // Bitmap font: anchored at its centre, digits and a few signs in this font.
    gb::LabelBMFont* moves = gb::LabelBMFont::create("12/30", "res/fonts/number_white.fnt");
    moves->setPosition(240, 520);
    moves->setScale(1.5f);
    scene->addChild(moves);

    // Atlas: cells of 20 x 26 pixels starting at '0'; anchored bottom left.
    gb::LabelAtlas* score = gb::LabelAtlas::create("0", "font_score_small.png", 20, 26, '0');
    score->setPosition(160, 360);
    score->setScale(2);
    scene->addChild(score);

    gb::LabelBMFont* percent = gb::LabelBMFont::create("0%", "res/fonts/number_white.fnt");
    percent->setPosition(240, 220);
    scene->addChild(percent);

    auto points = std::make_shared<int>(0);
    scene->schedule(
        [score, percent, points](float) {
            *points = (*points + 37) % 100000;
            score->setString(std::to_string(*points));
            percent->setString(std::to_string(*points % 101) + "%");
        },
        0.05f, "count up");
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    return runExample(argc, argv, "example_labels", {}, makeScene);
}
