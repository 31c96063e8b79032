/*
 * Keeps textures under a resolved path or a generated key, each retained once, and loads files on
 * the calling thread or through one worker. An asynchronous load travels as a Job: addImageAsync()
 * queues it, workerLoop() decodes it or reads its size and moves it to m_done, and
 * processAsyncLoads() passes it to finish(), which registers the texture and runs the callback.
 * m_mutex guards the job lists, the worker's flags and m_pending; the worker never touches
 * m_textures, which belongs to the main thread. The same per-frame pass gives up idle pixels and
 * hands freed memory back to the system.
 */
#include "engine/render/TextureCache.h"

#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <iterator>

#include "engine/base/Log.h"
#include "engine/base/Timers.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ImageHeader.h"

namespace gb {
namespace {

TextureCache* g_instance = nullptr;

bool readWholeFile(const std::string& path, std::vector<unsigned char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool fitsTexture(uint32_t width, uint32_t height, std::string& error) {
    if (width <= kMaxTextureSide && height <= kMaxTextureSide) return true;
    error = "the image is " + std::to_string(width) + "x" + std::to_string(height) +
            " pixels, more than " + std::to_string(kMaxTextureSide) + " on a side";
    return false;
}

// Decodes one file; thread-safe as long as the codec is.
bool decodeFile(const std::string& path, Image& image, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!readWholeFile(path, bytes)) {
        error = "cannot read the file";
        return false;
    }
    std::shared_ptr<ImageCodec> codec = ImageCodec::installed();
    if (!codec) {
        error = "no image codec installed";
        return false;
    }
    // A small file may declare an enormous image: refuse it before decoding.
    uint32_t width = 0, height = 0;
    // A header that cannot be read does not stop the load here: the codec gets its try, and the
    // size of what it decoded is checked below.
    if (readImageSize(bytes, width, height) && !fitsTexture(width, height, error)) return false;
    if (!pngChunksFit(bytes, error)) return false;
    if (!codec->decode(bytes, image, error)) return false;
    if (image.empty()) {
        error = "image has no pixels";
        return false;
    }
    if (!fitsTexture(static_cast<uint32_t>(image.width), static_cast<uint32_t>(image.height),
                     error)) {
        image = Image();
        return false;
    }
    return true;
}

// The size a file declares, checked as decodeFile() checks it, without decoding it.
bool readFileSize(const std::string& path, uint32_t& width, uint32_t& height, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!readWholeFile(path, bytes)) {
        error = "cannot read the file";
        return false;
    }
    // Here an unreadable size is a failure, unlike in decodeFile(), because the texture must have
    // its size before any pixels exist.
    if (!readImageSize(bytes, width, height) || width == 0 || height == 0) {
        error = "not a PNG or JPEG image whose size can be read";
        return false;
    }
    return fitsTexture(width, height, error);
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!g_instance) g_instance = new TextureCache();
    return g_instance;
}

void TextureCache::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

TextureCache::~TextureCache() {
    // The frame hook goes first, as it captures this object, and the worker is joined before the
    // members it uses are destroyed.
    Timers::shared()->unscheduleUpdate(this);
    stopWorker();
    removeAllTextures();
}

void TextureCache::stopWorker() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        // Dropped jobs never reach processAsyncLoads(), so they leave the count here. With three
        // queued and one decoding, m_pending falls from 4 to 1, and the last one is still
        // delivered.
        m_pending -= m_queue.size();
        m_queue.clear();
    }
    m_wake.notify_all();
    // Joined without the lock, since the worker needs m_mutex to store the job it is finishing.
    if (m_worker.joinable()) m_worker.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Reset so that a worker started later does not quit at once; the joined thread is no longer
    // joinable, which is what makes addImageAsync() start one.
    m_stop = false;
    // Nothing is queued any more: whoever waits for the worker may go on.
    m_idle.notify_all();
}

std::string TextureCache::keyFor(const std::string& file) const {
    return FileUtils::instance().fullPathForFilename(file);
}

Texture2D* TextureCache::getTextureForKey(const std::string& file) const {
    auto it = m_textures.find(file);
    if (it != m_textures.end()) return it->second;
    std::string key = keyFor(file);
    if (key.empty()) return nullptr;
    it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second;
}

Texture2D* TextureCache::addImage(const std::string& file) {
    // Generated images are registered under their own key, not a path.
    auto named = m_textures.find(file);
    if (named != m_textures.end()) return named->second;
    std::string key = keyFor(file);
    if (key.empty()) {
        gb::log("TextureCache: image \"%s\" not found", file.c_str());
        return nullptr;
    }
    // Different names that resolve to the same path meet here and share one texture.
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second;
    std::string error;
    if (m_deferredDecodes > 0) {
        uint32_t width = 0, height = 0;
        if (!readFileSize(key, width, height, error)) {
            gb::log("TextureCache: cannot load image \"%s\": %s", file.c_str(), error.c_str());
            return nullptr;
        }
        return addFileMadeWhenDrawn(key, width, height);
    }
    Image image;
    if (!decodeFile(key, image, error)) {
        gb::log("TextureCache: cannot load image \"%s\": %s", file.c_str(), error.c_str());
        return nullptr;
    }
    ++m_loadsSinceRelease;
    return addFileImage(std::move(image), key);
}

Texture2D* TextureCache::addFileMadeWhenDrawn(const std::string& path, uint32_t width,
                                              uint32_t height) {
    // The source holds its own copy of the resolved path and decodes straight from the file,
    // without going through the cache or its map.
    Texture2D* texture = Texture2D::createMadeWhenDrawn(
        int(width), int(height),
        [path](Image& out, std::string& error) { return decodeFile(path, out, error); }, path);
    return texture ? holdUnderKey(texture, path) : nullptr;
}

TextureCache::DeferredDecodes::DeferredDecodes() {
    ++TextureCache::getInstance()->m_deferredDecodes;
}

TextureCache::DeferredDecodes::~DeferredDecodes() {
    // Tests g_instance instead of calling getInstance(), which would create a new cache after
    // destroyInstance() and take its counter to -1.
    if (g_instance) --g_instance->m_deferredDecodes;
}

Texture2D* TextureCache::addFileImage(Image image, const std::string& path) {
    Texture2D* texture = addImage(std::move(image), path);
    // The source is also what lets releaseIdlePixels() take this texture's pixels; images
    // registered by key alone have none and keep theirs.
    if (texture)
        texture->setSource(
            [path](Image& out, std::string& error) { return decodeFile(path, out, error); });
    return texture;
}

Texture2D* TextureCache::addImage(Image image, const std::string& key) {
    Texture2D* texture = Texture2D::createWithImage(std::move(image), key);
    return texture ? holdUnderKey(texture, key) : nullptr;
}

Texture2D* TextureCache::holdUnderKey(Texture2D* texture, const std::string& key) {
    scheduleFrames();
    // Retained before the old entry is released, so that registering the same texture again under
    // its key cannot free it in between.
    texture->retain();
    auto it = m_textures.find(key);
    if (it != m_textures.end()) {
        it->second->release();
        it->second = texture;
    } else {
        m_textures[key] = texture;
    }
    return texture;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second == texture) {
            it->second->release();
            m_textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& file) {
    if (Texture2D* texture = getTextureForKey(file)) removeTexture(texture);
}

void TextureCache::removeAllTextures() {
    // The map is emptied before anything is released, so code set off by a release finds no entry
    // for a texture already gone. The clear() is there because a moved-from map is not guaranteed
    // to be empty.
    auto textures = std::move(m_textures);
    m_textures.clear();
    for (auto& entry : textures) entry.second->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the cache's own reference. Idle holders count as users here, unlike in
        // releaseIdlePixels().
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Finished loads are handed over by the frame loop itself, before the game's updates; the
// same hook looks for idle pixels.
void TextureCache::scheduleFrames() {
    Timers* timers = Timers::shared();
    if (!timers->isUpdateScheduled(this))
        timers->scheduleUpdate([this](float) { processAsyncLoads(); }, this, -1000, false);
}

void TextureCache::addImageAsync(const std::string& file, LoadCallback callback, Decode decode) {
    scheduleFrames();
    Job job;
    job.file = file;
    job.key = keyFor(file);
    job.callback = std::move(callback);
    job.decode = decode;
    std::lock_guard<std::mutex> lock(m_mutex);
    job.requestedInPass = m_pass;
    ++m_pending;
    // Known or missing files need no decoding; they still finish in a later frame so
    // that callers see one behaviour.
    if (job.key.empty() || m_textures.count(job.key)) {
        m_done.push_back(std::move(job));
        return;
    }
    m_queue.push_back(std::move(job));
    // Started by the first load that needs it. The new thread waits for m_mutex until this call
    // returns, and then finds the job already queued.
    if (!m_worker.joinable()) m_worker = std::thread(&TextureCache::workerLoop, this);
    m_wake.notify_one();
}

void TextureCache::workerLoop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_stop) return;
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        // Set under the same lock as the pop, so waitForWorker() cannot see an empty queue while a
        // job is still in hand.
        m_busy = true;
        lock.unlock();
        // Runs unlocked, so the main thread can go on queueing. A failure is only noted in
        // job.error; finish() logs it on the main thread.
        if (job.decode == Decode::WhenDrawn)
            readFileSize(job.key, job.declaredWidth, job.declaredHeight, job.error);
        else
            decodeFile(job.key, job.image, job.error);
        lock.lock();
        m_busy = false;
        m_done.push_back(std::move(job));
        m_idle.notify_all();
    }
}

void TextureCache::waitForWorker() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Returns once nothing is queued or decoding; the finished jobs still wait in m_done for
    // processAsyncLoads().
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

size_t TextureCache::pendingAsyncLoads() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending;
}

void TextureCache::processAsyncLoads() {
    if (m_framesWaitForDecodes) waitForWorker();
    std::vector<Job> ready;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A load asked for while m_pass is 5 carries 5. The next call runs as pass 5 and leaves
        // it, since 5 < 5 is false; the call after it runs as pass 6 and delivers it if it is
        // decoded.
        const uint64_t pass = m_pass++;
        for (auto it = m_done.begin(); it != m_done.end();) {
            // Loads asked for since the previous pass wait one more, so no callback runs
            // in the frame that asked for it.
            if (it->requestedInPass < pass) {
                ready.push_back(std::move(*it));
                it = m_done.erase(it);
            } else {
                ++it;
            }
        }
        m_pending -= ready.size();
    }
    // Callbacks may queue further loads or remove textures: run them unlocked.
    for (Job& job : ready) finish(job);
    // m_pass has already moved on, so the looks fall on the 60th call, the 120th and so on. Pixels
    // given up count as a load, so that releaseFreedMemory() returns their memory too.
    if (m_pass % kFramesPerLook == 0 && releaseIdlePixels() > 0) ++m_loadsSinceRelease;
    releaseFreedMemory();
}

size_t TextureCache::releaseIdlePixels() {
    std::unordered_map<const Texture2D*, int> idleHolders;
    if (m_idleHolders) m_idleHolders(idleHolders);
    std::unordered_map<uint64_t, int> looks;
    size_t freed = 0;
    for (const auto& entry : m_textures) {
        Texture2D* texture = entry.second;
        if (!texture->pixelsMade() || !texture->hasSource()) continue;
        auto holders = idleHolders.find(texture);
        // One reference is the cache's own. A texture in two idle frames gives 3, so a count of 4
        // means something else holds it: it is skipped, and its run of idle looks starts over.
        const int idle = 1 + (holders == idleHolders.end() ? 0 : holders->second);
        if (int(texture->getReferenceCount()) != idle) continue;
        auto before = m_idleLooks.find(texture->serial());
        // The first idle look gives 1 and is remembered; a second in a row gives 2, which reaches
        // kIdleLooks, and the pixels go. Looks are kept by serial, so a reloaded texture starts
        // from 0.
        const int seen = (before == m_idleLooks.end() ? 0 : before->second) + 1;
        if (seen >= kIdleLooks)
            freed += texture->releasePixels();
        else
            looks[texture->serial()] = seen;
    }
    // Replaced as a whole, which also drops the entries of textures that were removed, used again
    // or just released.
    m_idleLooks = std::move(looks);
    return freed;
}

size_t TextureCache::pixelBytes() const {
    size_t bytes = 0;
    // pixelsMade() is asked first because getImage() would decode the missing pixels merely to
    // count them.
    for (const auto& entry : m_textures)
        if (entry.second->pixelsMade()) bytes += entry.second->getImage().pixels.size();
    return bytes;
}

// Decoding leaves the file's bytes and the decoder's buffers freed but kept by the allocator,
// tens of megabytes after a screen's images: once the loads of a frame are done and none is
// waiting, they go back to the system. Once a frame at most, for loads come in bursts.
void TextureCache::releaseFreedMemory() {
    // pendingAsyncLoads() locks m_mutex, so this must be called without it. While loads are
    // pending the counter is kept, and a later frame does the release.
    if (m_loadsSinceRelease == 0 || pendingAsyncLoads() > 0) return;
    m_loadsSinceRelease = 0;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// The order of the cases matters. A file requested twice before either load finished is decoded
// twice, and the second job takes the texture the first one registered and leaves its own image
// unused. An empty image counts as a failure only for Decode::Now, because a WhenDrawn job carries
// just the declared size.
void TextureCache::finish(Job& job) {
    Texture2D* texture = nullptr;
    if (job.key.empty()) {
        gb::log("TextureCache: image \"%s\" not found", job.file.c_str());
    } else if (auto it = m_textures.find(job.key); it != m_textures.end()) {
        texture = it->second;
    } else if (!job.error.empty() || (job.decode == Decode::Now && job.image.empty())) {
        gb::log("TextureCache: cannot load image \"%s\": %s", job.file.c_str(), job.error.c_str());
    } else if (job.decode == Decode::WhenDrawn) {
        texture = addFileMadeWhenDrawn(job.key, job.declaredWidth, job.declaredHeight);
    } else {
        texture = addFileImage(std::move(job.image), job.key);
        ++m_loadsSinceRelease;
    }
    // Runs after failures too, with nullptr, so each job that gets here reports back once.
    if (job.callback) job.callback(texture);
}

}  // namespace gb
