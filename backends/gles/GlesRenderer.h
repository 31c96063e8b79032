#pragma once
// The engine's batched quads on OpenGL ES 2: one draw call per run of one texture and blend
// mode, clip rectangles by scissor, textures uploaded once and kept until their Texture2D
// goes. It draws into whatever GL ES 2 context is current on the calling thread: a phone's
// GL surface, the desktop window's context, or a headless EGL pbuffer. Frames are drawn to
// the default framebuffer; the owner of the context shows them (`setPresent`).
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "backends/gles/GlesPrograms.h"
#include "engine/render/BatchRenderer.h"
#include "engine/render/Image.h"

namespace gb {
namespace gles {

class GlesRenderer : public BatchRenderer {
  public:
    // Needs a current GL ES 2 context; nullptr (and a log line) when the shaders do not build.
    static std::unique_ptr<GlesRenderer> create();
    ~GlesRenderer() override;

    std::string name() const override { return "gles"; }
    // The old context and every texture, buffer and program in it are gone and a new one is
    // current: programs, buffers and state are made again; each texture is uploaded again
    // from its pixels when it is next drawn.
    void contextRecreated() override;

    // Called at the end of every drawn frame (swapping the window's buffers); none by default.
    void setPresent(std::function<void()> present) { m_present = std::move(present); }
    // Called before the first frame of a new size, so that the owner of the context can give
    // it a surface of that size (a headless pbuffer); windows and phones size their own.
    void setResizeTarget(std::function<void(int, int)> resize) { m_resize = std::move(resize); }
    // The pixels of the frame last drawn, as RGBA rows top to bottom. Valid until presented,
    // so windows read them through captureAtEndOfFrame().
    bool readPixels(Image& out) const;
    // The next frame is drawn whatever it holds and handed to `capture` before it is shown.
    void captureAtEndOfFrame(std::function<void(const Image&)> capture);
    // GL_RENDERER of the context ("llvmpipe (...)" on Mesa's software rasteriser).
    const std::string& device() const { return m_device; }
    // Textures that have a copy on the device now.
    size_t uploadedTextures() const { return m_uploaded.size(); }

  protected:
    void startTarget(int pixelWidth, int pixelHeight, const Color4F& clearColor) override;
    void submit(const Texture2D* texture, BlendMode blend, const std::vector<QuadVertex>& vertices,
                const std::vector<int>& indices) override;
    void finishTarget() override;
    void setClip(const PixelBox* clip) override;

  private:
    GlesRenderer() = default;
    bool makeDeviceObjects();
    void setDefaults();
    void forgetTextures();
    unsigned textureFor(const Texture2D* texture);
    void draw(const std::vector<QuadVertex>& vertices, const std::vector<int>& indices);

    GlesPrograms m_programs;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    int m_width = 0, m_height = 0;
    // Cached state, so that runs only change what differs from the run before.
    const GlesProgram* m_program = nullptr;
    int m_blend = -1;
    unsigned m_boundTexture = 0;
    std::vector<uint16_t> m_indices16;
    // Textures with a device copy made by this renderer; each copy's release forgets it.
    std::unordered_set<const Texture2D*> m_uploaded;
    // Bumped when the context is recreated: copies made in an older one are never deleted
    // through the new one, which may have reused their names.
    std::shared_ptr<uint64_t> m_generation = std::make_shared<uint64_t>(0);
    std::function<void()> m_present;
    std::function<void(int, int)> m_resize;
    std::function<void(const Image&)> m_capture;
    std::string m_device;
};

}  // namespace gles
}  // namespace gb
