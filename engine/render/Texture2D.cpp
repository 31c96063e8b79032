/*
 * Builds textures either from pixels at hand or from a size and a source function, and moves their
 * pixels in and out of memory. makePixels() and releasePixels() work under m_making and publish
 * the outcome through the atomic m_hasPixels, which getImage() tests without a lock. Every texture
 * enters a process-wide set when created and leaves it in its destructor; reloadAllFromSources()
 * goes through that set. Serials come from one shared counter: a reload takes a new one, while
 * giving pixels up and making them again keeps the old one.
 */
#include "engine/render/Texture2D.h"

#include <atomic>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "engine/base/Log.h"

namespace gb {
namespace {

// Incremented before use, so the first texture gets 1 and 0 remains the value of one not numbered
// yet.
std::atomic<uint64_t> g_serials{0};

// Every texture alive, so that a lost drawing context can bring them all back.
struct LiveTextures {
    std::mutex mutex;
    std::unordered_set<Texture2D*> textures;
};

LiveTextures& live() {
    static LiveTextures* textures = new LiveTextures;  // outlives textures freed at exit
    return *textures;
}

}  // namespace

Texture2D* Texture2D::createWithImage(Image image, const std::string& name) {
    if (image.empty()) return nullptr;
    auto* texture = new Texture2D();
    texture->m_width = image.width;
    texture->m_height = image.height;
    texture->m_image = std::move(image);
    texture->m_name = name;
    texture->m_serial = ++g_serials;
    {
        std::lock_guard<std::mutex> lock(live().mutex);
        live().textures.insert(texture);
    }
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createMadeWhenDrawn(int width, int height, Source source,
                                          const std::string& name) {
    if (width <= 0 || height <= 0 || !source) return nullptr;
    auto* texture = new Texture2D();
    texture->m_width = width;
    texture->m_height = height;
    texture->m_source = std::move(source);
    // The flag starts out true; clearing it is what sends the first getImage() to makePixels().
    texture->m_hasPixels = false;
    texture->m_name = name;
    texture->m_serial = ++g_serials;
    {
        std::lock_guard<std::mutex> lock(live().mutex);
        live().textures.insert(texture);
    }
    texture->autorelease();
    return texture;
}

void Texture2D::makePixels() const {
    std::lock_guard<std::mutex> lock(m_making);
    if (m_hasPixels.load(std::memory_order_acquire)) return;  // another thread made them
    Image image;
    std::string error;
    const bool made = m_source(image, error);
    // The declared size has been readable since creation, so pixels of another size are refused
    // rather than left to disagree with it.
    if (!made || image.width != m_width || image.height != m_height) {
        if (made)
            error = "made " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                    " pixels, not the " + std::to_string(m_width) + "x" + std::to_string(m_height) +
                    " its file declared";
        gb::log("Texture2D: \"%s\" cannot be made: %s; it draws transparent", m_name.c_str(),
                error.c_str());
        image = Image(m_width, m_height);
    }
    m_image = std::move(image);
    m_givenUp = false;
    // Stored last, with release order: a thread whose acquire load in getImage() sees true also
    // sees the finished m_image.
    m_hasPixels.store(true, std::memory_order_release);
}

size_t Texture2D::releasePixels() const {
    std::lock_guard<std::mutex> lock(m_making);
    if (!m_source || !m_hasPixels.load(std::memory_order_acquire)) return 0;
    // Capacity rather than size, as that is the memory the vector really holds.
    const size_t bytes = m_image.pixels.capacity();
    m_image = Image();
    m_givenUp = true;
    m_hasPixels.store(false, std::memory_order_release);
    return bytes;
}

Texture2D::~Texture2D() {
    {
        std::lock_guard<std::mutex> lock(live().mutex);
        live().textures.erase(this);
    }
    releaseBackendHandle();
}

int Texture2D::reloadAllFromSources() {
    std::vector<Texture2D*> all;
    {
        // The pointers are copied out so that the mutex is free while sources run: a texture
        // created inside one locks it too, and a std::mutex cannot be locked twice by the same
        // thread.
        std::lock_guard<std::mutex> lock(live().mutex);
        all.assign(live().textures.begin(), live().textures.end());
    }
    int reloaded = 0;
    for (Texture2D* texture : all) {
        texture->retain();  // a source may drop the last other reference
        if (texture->reloadFromSource()) ++reloaded;
        // Done whether or not the reload succeeded: a texture without a source is uploaded again
        // from the pixels it kept.
        texture->releaseBackendHandle();
        texture->release();
    }
    return reloaded;
}

bool Texture2D::reloadFromSource() {
    // Pixels not made yet are made from the source when first drawn anyway. Pixels given up
    // are made again now, as made ones are, so that the run tables follow the file as it is.
    if (!m_source || (!pixelsMade() && !m_givenUp)) return false;
    Image image;
    std::string error;
    if (!m_source(image, error) || image.empty()) {
        gb::log("Texture2D: \"%s\" cannot be made again: %s; its last pixels stay", m_name.c_str(),
                error.c_str());
        return false;
    }
    m_image = std::move(image);
    m_givenUp = false;
    m_hasPixels.store(true, std::memory_order_release);
    // Unlike makePixels(), a reload accepts another size, and the texture takes it on.
    m_width = m_image.width;
    m_height = m_image.height;
    // New pixels under a new serial: whoever compares frames by texture sees the change.
    m_serial = ++g_serials;
    // Only a table already built is replaced. Its once_flag is spent by then, so runs() would go
    // on returning the old one.
    if (m_runs) m_runs = std::make_unique<TextureRuns>(m_image);
    return true;
}

const TextureRuns& Texture2D::runs() const {
    std::call_once(m_runsMade, [this] { m_runs = std::make_unique<TextureRuns>(getImage()); });
    return *m_runs;
}

Size Texture2D::getContentSize() const {
    Size size;
    size.width = float(m_width);
    size.height = float(m_height);
    return size;
}

void Texture2D::setBackendHandle(const void* owner, void* handle,
                                 std::function<void(void*)> release) const {
    // The old handle goes through its own release function before both are overwritten, so a
    // texture has one device copy at most.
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
