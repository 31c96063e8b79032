// A widget tree from a layout file: this example writes a small layout (a page view of
// three pages and a button) to a private temporary folder, loads it, and wires the
// button's "released" event to turn the page. A scripted tap presses the button once.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "ExampleHarness.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/UIPageView.h"
#include "engine/ui/UITextWidget.h"

namespace {

const char* const kLayout = R"({
  "version": 1,
  "root": { "type": "Panel", "name": "root", "width": 480, "height": 800,
    "backgroundColor": [40, 70, 90], "children": [
    { "type": "Label", "name": "caption", "x": 240, "y": 720, "text": "page 1 of 3",
      "fontName": "sans", "fontSize": 28 },
    { "type": "PageView", "name": "pages", "x": 40, "y": 240, "width": 400, "height": 400,
      "pages": [
        { "type": "Panel", "backgroundColor": [200, 90, 90], "children": [
          { "type": "ImageView", "image": "bubble_2.png", "x": 200, "y": 200, "scaleX": 3, "scaleY": 3 } ] },
        { "type": "Panel", "backgroundColor": [90, 170, 90], "children": [
          { "type": "ImageView", "image": "bubble_1.png", "x": 200, "y": 200, "scaleX": 3, "scaleY": 3 } ] },
        { "type": "Panel", "backgroundColor": [90, 110, 200], "children": [
          { "type": "ImageView", "image": "bubble_5.png", "x": 200, "y": 200, "scaleX": 3, "scaleY": 3 } ] }
      ] },
    { "type": "Button", "name": "next", "x": 240, "y": 140, "normal": "win_next.png" }
  ] }
})";

// Writes the layout into a fresh folder only this process can use, loads it and
// removes both again; nullptr when any step fails.
gb::Widget* loadOwnLayout() {
    char folder[] = "/tmp/gb-example-ui-XXXXXX";
    if (!mkdtemp(folder)) return nullptr;
    const std::string file = std::string(folder) + "/pages.ExportJson";
    gb::Widget* root = nullptr;
    if (FILE* out = std::fopen(file.c_str(), "w")) {
        const bool written = std::fputs(kLayout, out) >= 0;
        if (std::fclose(out) == 0 && written) root = gb::UILayoutReader::load(file);
    }
    std::remove(file.c_str());
    rmdir(folder);
    return root;
}

gb::Scene* makeScene() {
    gb::Widget* root = loadOwnLayout();
    if (!root) return nullptr;
    auto* pages = dynamic_cast<gb::UIPageView*>(root->findByName("pages"));
    auto* next = dynamic_cast<gb::UIButton*>(root->findByName("next"));
    auto* caption = dynamic_cast<gb::UILabel*>(root->findByName("caption"));
    if (!pages || !next || !caption) return nullptr;

    // "Turning" comes both from a drag across the pages and from scrollToPage.
    pages->addEventListener([pages, caption](gb::Ref*, gb::PageViewEventType) {
        caption->setText("page " + std::to_string(pages->getCurPageIndex() + 1) + " of 3");
    });
    // Ended is sent only when the finger lifts on the button.
    next->addTouchEventListener([pages](gb::Ref*, gb::TouchEventType type) {
        if (type == gb::TouchEventType::Ended)
            pages->scrollToPage((pages->getCurPageIndex() + 1) % 3);
    });

    gb::Scene* scene = gb::Scene::create();
    gb::UILayer* ui = gb::UILayer::create();
    ui->addWidget(root);
    scene->addChild(ui);

    auto* touches = gb::Director::getInstance()->getTouchDispatcher();
    scene->scheduleOnce(
        [touches](float) {
            touches->dispatch(gb::TouchPhase::Began, 1, gb::Vec2(240, 140));
            touches->dispatch(gb::TouchPhase::Ended, 1, gb::Vec2(240, 140));
        },
        0.3f, "scripted tap");
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    return runExample(argc, argv, "example_ui_layout", {}, makeScene);
}
