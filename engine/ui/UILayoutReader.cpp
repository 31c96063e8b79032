/*
 * Turns parsed layout data into live widgets, one record at a time and recursively. Each record
 * first becomes a widget of its type, then gets the properties common to all types, and last its
 * pages and children, so a parent has its size before anything is placed in it. Loading from a
 * file adds the listed sprite sheets before building, because widgets fetch their images, which
 * may be named by sprite frame, as they are created.
 */
#include "engine/ui/UILayoutReader.h"

#include "engine/base/Log.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImageView.h"
#include "engine/ui/UILoadingBar.h"
#include "engine/ui/UIPageView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITextWidget.h"

namespace gb {

namespace {

// Sets only what is particular to the type. Pages, children and the scroll view's inner size are
// left to build, which handles them once applyCommon has set the size.
Widget* makeWidget(const WidgetData& d) {
    switch (d.type) {
        case WidgetType::Panel: {
            UIPanel* panel = UIPanel::create();
            if (d.hasBackgroundColor)
                panel->setBackgroundColor(
                    Color3B(d.backgroundColor[0], d.backgroundColor[1], d.backgroundColor[2]),
                    d.backgroundOpacity);
            panel->setBackgroundImage(d.backgroundImage);
            return panel;
        }
        case WidgetType::ImageView: {
            UIImageView* image = UIImageView::create();
            image->loadTexture(d.image.name, d.image.isFrame);
            return image;
        }
        case WidgetType::Button: {
            UIButton* button = UIButton::create();
            button->loadTextures(d.normal.name, d.pressed.name, d.disabled.name, d.normal.isFrame);
            button->setBright(d.bright);
            // An empty title creates no label, so buttons without a caption need no check here.
            button->setTitle(d.titleText, d.titleFontName, d.titleFontSize);
            return button;
        }
        case WidgetType::LabelBMFont: {
            UILabelBMFont* label = UILabelBMFont::create();
            label->setText(d.text);
            label->setFntFile(d.fntFile);
            return label;
        }
        case WidgetType::LabelAtlas: {
            UILabelAtlas* label = UILabelAtlas::create();
            label->setProperty(d.text, d.charMapFile, d.itemWidth, d.itemHeight, d.startChar);
            return label;
        }
        case WidgetType::Label: {
            UILabel* label = UILabel::create();
            label->setFontName(d.fontName);
            label->setFontSize(d.fontSize);
            label->setText(d.text);
            return label;
        }
        case WidgetType::LoadingBar: {
            UILoadingBar* bar = UILoadingBar::create();
            bar->loadTexture(d.image.name, d.image.isFrame);
            bar->setPercent(d.percent);
            bar->setDirection(d.barRightToLeft ? UILoadingBar::Direction::RightToLeft
                                               : UILoadingBar::Direction::LeftToRight);
            return bar;
        }
        case WidgetType::PageView:
            return UIPageView::create();
        case WidgetType::ScrollView: {
            UIScrollView* scroll = UIScrollView::create();
            scroll->setDirection(d.direction);
            return scroll;
        }
    }
    // Reached only by a value outside the enum, as each enumerator returns above; the result is a
    // plain widget that can still hold children.
    return Widget::create();
}

// Images and labels size themselves; a size in the file wins when given.
void applyCommon(Widget* w, const WidgetData& d) {
    w->setName(d.name);
    w->setTag(d.tag);
    // One positive side is enough. A record of 0 x 0 keeps the size the image gave, while 200 x 0
    // is applied as it stands and replaces both sides.
    if (d.width > 0 || d.height > 0) w->setContentSize(Size(d.width, d.height));
    w->setAnchorPoint(Vec2(d.anchorX, d.anchorY));
    w->setPosition(d.x, d.y);
    w->setScaleX(d.scaleX);
    w->setScaleY(d.scaleY);
    w->setRotation(d.rotation);
    w->setVisible(d.visible);
    w->setOpacity(d.opacity);
    w->setColor(Color3B(d.color[0], d.color[1], d.color[2]));
    // build passes the same order to addChild for children; the root is returned unattached, so
    // this call is what gives it its order.
    w->setLocalZOrder(d.zOrder);
    // Applied to every type, so it replaces the touch setting that UIButton and UIPageView turn on
    // in init.
    w->setTouchEnabled(d.touchEnabled);
}

}  // namespace

Widget* UILayoutReader::build(const WidgetData& data) {
    Widget* widget = makeWidget(data);
    applyCommon(widget, data);
    if (auto* pages = dynamic_cast<UIPageView*>(widget)) {
        // addPage gives each page the view's size, a corner anchor and its place in the row,
        // overriding those values from the page's own record.
        for (const WidgetData& page : data.pages) pages->addPage(build(page));
    }
    if (auto* scroll = dynamic_cast<UIScrollView*>(widget)) {
        // Children go into the inner container rather than the scroll view itself. The return
        // below keeps them from being built a second time as direct children.
        scroll->setInnerContainerSize(Size(data.innerWidth, data.innerHeight));
        for (const WidgetData& child : data.children) {
            Widget* built = build(child);
            scroll->getInnerContainer()->addChild(built, child.zOrder);
        }
        return widget;
    }
    for (const WidgetData& child : data.children) widget->addChild(build(child), child.zOrder);
    return widget;
}

Widget* UILayoutReader::load(const std::string& file) {
    LayoutData layout;
    // loadLayoutFile has already logged the fault, so nothing is logged here.
    if (!loadLayoutFile(file, layout)) return nullptr;
    for (const std::string& sheet : layout.spriteSheets)
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    return build(layout.root);
}

}  // namespace gb
