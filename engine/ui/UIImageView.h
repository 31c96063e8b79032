#pragma once
// A widget showing one image, from a file or a sprite-frame name; the image
// can be swapped at any time.
#include "engine/ui/Widget.h"
#include "engine/ui/LayoutData.h"

namespace gb {

class UIImageView : public Widget {
  public:
    static UIImageView* create();

    // Takes the image's size unless a size was set explicitly.
    void loadTexture(const std::string& name, bool isFrame = false);
    const ImageRef& getImage() const { return image_; }
    Node* getImageNode() const { return imageNode_; }

    void setContentSize(const Size& size) override;
    std::string getDescription() const override { return "UIImageView"; }

  private:
    void placeImage();

    ImageRef image_;
    Node* imageNode_ = nullptr;
    bool sizeSet_ = false;
};

}  // namespace gb
