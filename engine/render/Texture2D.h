#pragma once
// An image ready for drawing: the decoded pixels (kept for the software path and for
// re-uploading) and the device texture a renderer made from them, created on first use. A
// texture may also be made before its pixels, from the size its file declares: they are then
// made by its source when first asked for (when it is first drawn), so art loaded ahead of a
// screen that may never show it takes no memory until it does. Pixels that have a source may
// also be given up while nothing shows them, and are made again when next asked for.
#include <atomic>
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
    // How these pixels are made again (the file read and decoded again, a label drawn
    // again) when a device loses its copies with its context. A texture without one keeps
    // its pixels as they are: they are their own source.
    using Source = std::function<bool(Image& out, std::string& error)>;
    // Autoreleased, of the given size, its pixels made by `source` when first asked for. A
    // source that fails or gives another size leaves the texture transparent (logged). A size
    // that is not positive gives nullptr.
    static Texture2D* createMadeWhenDrawn(int width, int height, Source source,
                                          const std::string& name = "");
    ~Texture2D() override;

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const;
    // Makes the pixels of a texture made before them (or whose pixels were given up), once,
    // on whatever thread asks first.
    const Image& getImage() const {
        if (!m_hasPixels.load(std::memory_order_acquire)) makePixels();
        return m_image;
    }
    // Whether the pixels are in memory (always, but for a texture made before them and not
    // drawn yet, or one whose pixels were given up).
    bool pixelsMade() const { return m_hasPixels.load(std::memory_order_acquire); }
    // Frees the pixels of a texture that can make them again from its source; the next
    // getImage() makes them anew, the same as before. The size, the run tables and any device
    // copy stay. Main thread, between frames or where no other thread draws (no drawing holds
    // the pixels then). Returns the bytes freed, 0 for a texture without a source or without
    // pixels in memory. Const because, as with the device copy, the image does not change.
    size_t releasePixels() const;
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
    void makePixels() const;

    mutable Image m_image;
    int m_width = 0, m_height = 0;
    mutable std::mutex m_making;
    mutable std::atomic<bool> m_hasPixels{true};
    mutable bool m_givenUp = false;  // pixels made once and released since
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
