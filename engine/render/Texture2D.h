#pragma once
// An image ready for drawing: the decoded pixels (kept for the software path and for
// re-uploading) and the device texture a renderer made from them, created on first use.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Image.h"
#include "engine/render/TextureRuns.h"

namespace gb {

class Texture2D : public Ref {
  public:
    // Autoreleased; takes the pixels. An empty image gives nullptr.
    static Texture2D* createWithImage(Image image, const std::string& name = "");
    ~Texture2D() override;

    int getPixelsWide() const { return m_image.width; }
    int getPixelsHigh() const { return m_image.height; }
    Size getContentSize() const;
    const Image& getImage() const { return m_image; }
    const std::string& getName() const { return m_name; }
    // Names these pixels within the process and is never reused, so a texture made where a
    // freed one lived is not taken for it (renderers that skip unchanged frames compare it).
    uint64_t serial() const { return m_serial; }
    // The software rasteriser's run tables of these pixels, made on first use.
    const TextureRuns& runs() const;

    // The device texture belongs to one renderer (`owner`); another renderer sees
    // nullptr and makes its own, replacing the first.
    void* getBackendHandle(const void* owner) const {
        return owner == m_handleOwner ? m_handle : nullptr;
    }
    // How these pixels are made again (the file read and decoded again, a label drawn
    // again) when a device loses its copies with its context. A texture without one keeps
    // its pixels as they are: they are their own source.
    using Source = std::function<bool(Image& out, std::string& error)>;
    void setSource(Source source) { m_source = std::move(source); }
    bool hasSource() const { return bool(m_source); }
    // Every texture alive makes its pixels again from its source and gives up its device
    // copy, so that each is uploaded afresh before it is drawn. Main thread, between frames.
    // A source that fails leaves the pixels as they were (logged). Returns the textures
    // whose pixels were made again.
    static int reloadAllFromSources();

    // Const because making the device copy does not change the image.
    void setBackendHandle(const void* owner, void* handle,
                          std::function<void(void*)> release) const;
    void releaseBackendHandle() const;

  private:
    Texture2D() = default;
    bool reloadFromSource();

    Image m_image;
    std::string m_name;
    uint64_t m_serial = 0;
    mutable std::once_flag m_runsMade;
    mutable std::unique_ptr<TextureRuns> m_runs;
    mutable const void* m_handleOwner = nullptr;
    mutable void* m_handle = nullptr;
    mutable std::function<void(void*)> m_releaseHandle;
    Source m_source;
};

}  // namespace gb
