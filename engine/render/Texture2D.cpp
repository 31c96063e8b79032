#include "engine/render/Texture2D.h"

#include <atomic>

namespace gb {

Texture2D* Texture2D::createWithImage(Image image, const std::string& name) {
    if (image.empty()) return nullptr;
    auto* texture = new Texture2D();
    texture->m_image = std::move(image);
    texture->m_name = name;
    static std::atomic<uint64_t> made{0};
    texture->m_serial = ++made;
    texture->autorelease();
    return texture;
}

Texture2D::~Texture2D() {
    releaseBackendHandle();
}

const TextureRuns& Texture2D::runs() const {
    std::call_once(m_runsMade, [this] { m_runs = std::make_unique<TextureRuns>(m_image); });
    return *m_runs;
}

Size Texture2D::getContentSize() const {
    Size size;
    size.width = float(m_image.width);
    size.height = float(m_image.height);
    return size;
}

void Texture2D::setBackendHandle(const void* owner, void* handle,
                                 std::function<void(void*)> release) const {
    releaseBackendHandle();
    m_handleOwner = owner;
    m_handle = handle;
    m_releaseHandle = std::move(release);
}

void Texture2D::releaseBackendHandle() const {
    if (m_handle && m_releaseHandle) m_releaseHandle(m_handle);
    m_handle = nullptr;
    m_handleOwner = nullptr;
    m_releaseHandle = nullptr;
}

}  // namespace gb
