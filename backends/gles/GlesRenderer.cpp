/*
 * Draws batches of coloured or textured quads through OpenGL ES 2. startTarget() sizes and clears
 * the target, submit() sets texture, program and blending and passes the triangles to draw(), and
 * finishTarget() delivers a pending capture and presents. The current program, blend mode, texture
 * and size are cached to skip repeated GL calls, so code that changes them behind the cache must
 * reset it. Textures are uploaded on first use and stamped with a context generation, which tells
 * live GL names from those of a lost context.
 */
#include "backends/gles/GlesRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

namespace gb {
namespace gles {
namespace {

// Two floats of position, two of texture coordinates and four colour bytes: 8 + 8 + 4 = 20, with
// no padding.
static_assert(sizeof(QuadVertex) == 20, "the vertex layout below reads QuadVertex as it is");

// One device copy of a texture, and the context it was made in.
struct DeviceTexture {
    GLuint name = 0;
    uint64_t generation = 0;
};

// Indices are 16 bits in GL ES 2: a run whose vertices span more goes in several draws.
constexpr int kMaxSpan = 65535;

}  // namespace

// Needs a current context; returns null when the shader programs do not build.
std::unique_ptr<GlesRenderer> GlesRenderer::create() {
    std::unique_ptr<GlesRenderer> renderer(new GlesRenderer());
    if (!renderer->makeDeviceObjects()) return nullptr;
    const GLubyte* device = glGetString(GL_RENDERER);
    // glGetString may return null, from which a std::string must not be made.
    renderer->m_device = device ? reinterpret_cast<const char*>(device) : "";
    gb::log("GlesRenderer: drawing with OpenGL ES 2 on %s", renderer->m_device.c_str());
    return renderer;
}

GlesRenderer::~GlesRenderer() {
    // The release callbacks capture this renderer, so textures that outlive it must let go of
    // their copies now, while the context can still delete them.
    forgetTextures();
    if (m_vertexBuffer) glDeleteBuffers(1, &m_vertexBuffer);
    if (m_indexBuffer) glDeleteBuffers(1, &m_indexBuffer);
    m_programs.destroy();
}

// Shared by create() and contextRecreated(). The buffers must exist before setDefaults(), which
// binds them.
bool GlesRenderer::makeDeviceObjects() {
    std::string error;
    if (!m_programs.build(error)) {
        gb::log("GlesRenderer: shaders: %s", error.c_str());
        return false;
    }
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    setDefaults();
    return true;
}

// What the quads assume of the context; set whenever a context is new.
void GlesRenderer::setDefaults() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    // Attribute pointers refer to the buffer bound to GL_ARRAY_BUFFER at the time of the call, and
    // the "pointers" are byte offsets into it.
    const GLsizei stride = sizeof(QuadVertex);
    glVertexAttribPointer(kPositionSlot, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
    glVertexAttribPointer(kTexCoordSlot, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, texCoord)));
    // Normalised: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
    glEnableVertexAttribArray(kPositionSlot);
    // The texture coordinate slot is left out: submit() switches it on or off with the program,
    // and the null m_program below makes the first submit do so.
    glEnableVertexAttribArray(kColorSlot);
    m_program = nullptr;
    // No blend mode is expected to equal -1, so the next submit sets its blending.
    m_blend = -1;
    m_boundTexture = 0;
    // A zero size makes the next startTarget() set the viewport and give the new programs their
    // frame size.
    m_width = m_height = 0;
    redrawNextFrame();
}

// For a context that is already new and current. The old one took its objects with it, so they are
// forgotten rather than deleted, then programs, buffers and state are made again; textures follow
// as they are next drawn.
void GlesRenderer::contextRecreated() {
    // Must come before forgetTextures(): each copy then carries an older number than the current
    // one, so its callback frees the record without deleting a GL name that may belong to
    // something else in the new context.
    ++*m_generation;
    forgetTextures();
    m_programs.forget();
    m_vertexBuffer = m_indexBuffer = 0;
    if (!makeDeviceObjects()) gb::log("GlesRenderer: the new context cannot draw");
    gb::log("GlesRenderer: context recreated; shaders, buffers and state made again");
}

void GlesRenderer::forgetTextures() {
    // Releasing a handle runs the callback from textureFor(), which erases from m_uploaded, so the
    // loop walks a copy.
    auto uploaded = m_uploaded;
    for (const Texture2D* texture : uploaded) texture->releaseBackendHandle();
    m_uploaded.clear();
}

// Returns the GL name of the texture, uploading it on first use, or 0 when it is larger than the
// device allows, in which case submit() skips the run. An upload leaves the texture bound.
GLuint GlesRenderer::textureFor(const Texture2D* texture) {
    if (void* handle = texture->getBackendHandle(this))
        return static_cast<DeviceTexture*>(handle)->name;
    const Image& image = texture->getImage();
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (image.width > largest || image.height > largest) {
        gb::log("GlesRenderer: \"%s\" is %dx%d, more than the device's %d",
                texture->getName().c_str(), image.width, image.height, largest);
        return 0;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    m_boundTexture = name;
    // Nearest texels and straight alpha, as the software rasteriser draws.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // GL ES 2 samples textures whose sides are not powers of two only with clamped edges and no
    // mipmap filter; other settings would read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // The record belongs to the handle and is deleted in the callback below.
    auto* made = new DeviceTexture{name, *m_generation};
    m_uploaded.insert(texture);
    texture->setBackendHandle(this, made, [this, texture](void* handle) {
        auto* copy = static_cast<DeviceTexture*>(handle);
        if (copy->generation == *m_generation) {
            glDeleteTextures(1, &copy->name);
            // GL may hand the freed name out again; a stale cache would then skip binding the new
            // texture.
            if (m_boundTexture == copy->name) m_boundTexture = 0;
        }
        delete copy;
        m_uploaded.erase(texture);
    });
    // The device copy draws from now on: pixels that can be made again go (a lost context
    // or a software drawing of the texture makes them again from their source).
    texture->releasePixels();
    return name;
}

void GlesRenderer::startTarget(int pixelWidth, int pixelHeight, const Color4F& clearColor) {
    if (pixelWidth != m_width || pixelHeight != m_height) {
        m_width = pixelWidth;
        m_height = pixelHeight;
        // The target is resized first, so that the viewport and the clear below apply to the new
        // surface.
        if (m_resize) m_resize(pixelWidth, pixelHeight);
        glViewport(0, 0, pixelWidth, pixelHeight);
        m_programs.setFrameSize(pixelWidth, pixelHeight);
        m_program = nullptr;  // setFrameSize switched programs
    }
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Draws one run that shares a texture and blend mode; a null texture means plain vertex colours.
void GlesRenderer::submit(const Texture2D* texture, BlendMode blend,
                          const std::vector<QuadVertex>& vertices,
                          const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    const GlesProgram* program = texture ? &m_programs.textured() : &m_programs.solid();
    // The id is 0 when the programs could not be built after a context loss; the run is then
    // dropped.
    if (!program->id) return;
    if (texture) {
        const GLuint name = textureFor(texture);
        if (!name) return;
        // Compared after textureFor(), since an upload binds the texture and updates the cache
        // itself.
        if (name != m_boundTexture) {
            glBindTexture(GL_TEXTURE_2D, name);
            m_boundTexture = name;
        }
    }
    if (program != m_program) {
        glUseProgram(program->id);
        if (texture)
            glEnableVertexAttribArray(kTexCoordSlot);
        else
            glDisableVertexAttribArray(kTexCoordSlot);
        m_program = program;
    }
    // Source red 1.0 at alpha 0.5 over red 0.4 and alpha 1.0: normal blending gives red 0.5 + 0.2
    // = 0.7 and alpha 0.5 + 0.5 = 1.0, additive gives red 0.5 + 0.4 = 0.9 and leaves alpha at 1.0.
    if (int(blend) != m_blend) {
        // Straight alpha: colour over what is there; the target's alpha as the software
        // frame keeps it. Additive adds the colour by its alpha and leaves alpha alone.
        if (blend == BlendMode::Additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        m_blend = int(blend);
    }
    draw(vertices, indices);
}

// The run's triangles in draws whose vertices each fit 16-bit indices from a base vertex.
void GlesRenderer::draw(const std::vector<QuadVertex>& vertices, const std::vector<int>& indices) {
    const int vertexCount = int(vertices.size());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(QuadVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    size_t first = 0;
    // One or two indices left over at the end make no triangle and are ignored.
    while (first + 3 <= indices.size()) {
        // Starting values outside the valid range, so the first triangle sets both bounds.
        int low = vertexCount, high = -1;
        size_t end = first;
        for (; end + 3 <= indices.size(); end += 3) {
            const int* t = &indices[end];
            const int l = std::min({low, t[0], t[1], t[2]});
            const int h = std::max({high, t[0], t[1], t[2]});
            if (l < 0 || h >= vertexCount) break;  // a bad index ends what is drawn
            // Quads over vertices 0 to 65535 span exactly 65535 and fit in one draw. A triangle
            // reaching vertex 65536 would span 65536, so it begins the next draw.
            if (h - l > kMaxSpan) break;
            low = l;
            high = h;
        }
        // No triangle could be taken, because of a bad index or one triangle wider than the span;
        // going on would loop forever.
        if (end == first) break;
        m_indices16.resize(end - first);
        // Indices are rebased to the lowest vertex of the draw: with low = 65536, the triangle
        // 65536, 65537, 65538 is stored as 0, 1, 2.
        for (size_t i = first; i < end; ++i) m_indices16[i - first] = uint16_t(indices[i] - low);
        const GLsizei stride = sizeof(QuadVertex);
        // GL ES 2 has no base-vertex draw, so the attribute offsets move instead: low = 65536
        // starts reading at byte 65536 * 20 = 1310720.
        const size_t base = size_t(low) * sizeof(QuadVertex);
        glVertexAttribPointer(kPositionSlot, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(QuadVertex, position)));
        glVertexAttribPointer(kTexCoordSlot, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(QuadVertex, texCoord)));
        glVertexAttribPointer(kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(base + offsetof(QuadVertex, color)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m_indices16.size() * sizeof(uint16_t)),
                     m_indices16.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(m_indices16.size()), GL_UNSIGNED_SHORT, nullptr);
        first = end;
    }
}

// Null lifts the clip. The flip uses m_height, so the target must have been started at its current
// size.
void GlesRenderer::setClip(const PixelBox* clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // The box counts rows from the top; GL's scissor from the bottom.
    glEnable(GL_SCISSOR_TEST);
    // x1 and y1 lie just outside the box. In a target 600 high, rows 100 to 250 give a bottom edge
    // of 600 - 250 = 350 and a height of 150.
    glScissor(clip->x0, m_height - clip->y1, clip->x1 - clip->x0, clip->y1 - clip->y0);
}

void GlesRenderer::finishTarget() {
    // Read before presenting, because a window's back buffer is undefined after a swap. If the
    // read fails, the callback still runs, with an empty image.
    if (m_capture) {
        Image frame;
        if (!readPixels(frame)) gb::log("GlesRenderer: the frame cannot be read back");
        // Taken out of the member before the call, so that the callback can ask for another
        // capture without it being cleared.
        auto capture = std::move(m_capture);
        m_capture = nullptr;
        capture(frame);
    }
    if (m_present)
        m_present();
    else
        glFlush();
}

void GlesRenderer::captureAtEndOfFrame(std::function<void(const Image&)> capture) {
    m_capture = std::move(capture);
    redrawNextFrame();
}

bool GlesRenderer::readPixels(Image& out) const {
    // No target has been started in this context yet, so there is nothing to read. out changes
    // only on success.
    if (m_width <= 0 || m_height <= 0) return false;
    Image image(m_width, m_height);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // GL's rows go up from the bottom.
    const size_t row = size_t(m_width) * 4;
    std::vector<uint8_t> swap(row);
    // Swaps rows from the outside in: with 5 rows, 0 trades with 4 and 1 with 3, and the middle
    // row stays.
    for (int y = 0; y < m_height / 2; ++y) {
        uint8_t* top = image.at(0, y);
        uint8_t* bottom = image.at(0, m_height - 1 - y);
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    out = std::move(image);
    return true;
}

}  // namespace gles
}  // namespace gb
