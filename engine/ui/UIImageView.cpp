/*
 * Keeps one image child centred in the widget and replaces it on each load. The widget takes the
 * image's size until a size is set explicitly; setting one moves the image node but does not
 * stretch it.
 */
#include "engine/ui/UIImageView.h"

#include "engine/ui/ImageNodes.h"

namespace gb {

UIImageView* UIImageView::create() {
    return createAutoreleased<UIImageView>();
}

void UIImageView::loadTexture(const std::string& name, bool isFrame) {
    image_ = ImageRef{name, isFrame};
    if (imageNode_) imageNode_->removeFromParent();
    imageNode_ = createImageNode(image_);
    if (!imageNode_) return;
    addChild(imageNode_, -1000);
    // The base version leaves sizeSet_ alone, so the next image can still resize the widget.
    if (!sizeSet_) Widget::setContentSize(imageNode_->getContentSize());
    placeImage();
}

void UIImageView::setContentSize(const Size& size) {
    sizeSet_ = size.width > 0 || size.height > 0;
    Widget::setContentSize(size);
    placeImage();
}

void UIImageView::placeImage() {
    if (!imageNode_) return;
    const Size& size = getContentSize();
    imageNode_->setPosition(size.width / 2, size.height / 2);
}

}  // namespace gb
