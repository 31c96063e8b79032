#pragma once
// Textures by file, loaded once. Synchronous loads decode at once (or, while a DeferredDecodes
// lives, when first drawn); asynchronous ones decode on a worker thread and finish (texture
// made, callback run) on the main thread in a later frame's processAsyncLoads(). Pixels that
// nothing has shown for a while are given up and decoded again when next drawn.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture2D.h"

namespace gb {

class TextureCache {
  public:
    using LoadCallback = std::function<void(Texture2D*)>;

    static TextureCache* getInstance();
    // Waits for the worker and forgets every texture (end of the process, tests).
    static void destroyInstance();

    // nullptr and a log line naming the file when it is missing or not an image.
    Texture2D* addImage(const std::string& file);
    // Registers generated pixels under a key, replacing any texture of that key.
    Texture2D* addImage(Image image, const std::string& key);
    // The callback gets the texture, or nullptr when the load failed (logged). With
    // Decode::WhenDrawn only the file's header is read ahead: the texture has its size at
    // once and its pixels when it is first drawn (preloads that the screen may never show);
    // a file whose pixels then fail to decode draws transparent.
    enum class Decode { Now, WhenDrawn };
    void addImageAsync(const std::string& file, LoadCallback callback, Decode decode = Decode::Now);
    Texture2D* getTextureForKey(const std::string& file) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& file);
    void removeAllTextures();
    // Textures nobody but the cache holds.
    void removeUnusedTextures();

    // Main thread, once a frame: finishes asynchronous loads that were requested in an
    // earlier frame and whose decoding is done.
    void processAsyncLoads();
    // Asynchronous loads whose callback has not run yet.
    size_t pendingAsyncLoads() const;
    // Blocks until the worker has decoded everything queued (tests, loading screens).
    void waitForWorker();
    // When set, every frame first waits for the worker, so an asynchronous load always
    // finishes in the frame after the one that asked for it, however fast the machine:
    // what replays and recordings need. Off by default, where decoding must not stall.
    void setFramesWaitForDecodes(bool wait) { m_framesWaitForDecodes = wait; }
    // Lets the decode in progress finish and ends the worker thread, so none runs while
    // the process exits. Loads still queued are dropped and their callbacks never run;
    // a later asynchronous load starts a new worker.
    void stopWorker();

    size_t textureCount() const { return m_textures.size(); }

    // While one lives (main thread; they nest), files loaded at once read only their header,
    // as Decode::WhenDrawn loads do: the texture has its size at once and its pixels when first
    // drawn. A screen built ahead of showing, or with art it shows only sometimes, takes
    // memory only for what it draws.
    class DeferredDecodes {
      public:
        DeferredDecodes();
        ~DeferredDecodes();
        DeferredDecodes(const DeferredDecodes&) = delete;
        DeferredDecodes& operator=(const DeferredDecodes&) = delete;
    };

    // Counts, for each texture, the references that do not draw it (a frame list's frames
    // that nothing else holds), added to `counts`. Filled by the frame list owner.
    using IdleHolders = std::function<void(std::unordered_map<const Texture2D*, int>& counts)>;
    void setIdleHolders(IdleHolders count) { m_idleHolders = std::move(count); }
    // One look at every texture: a file's texture that nothing but the cache and idle holders
    // has held for kIdleLooks looks in a row gives up its pixels. The frame loop looks every
    // kFramesPerLook frames. Returns the bytes given up.
    static constexpr int kIdleLooks = 2;
    static constexpr uint64_t kFramesPerLook = 60;
    size_t releaseIdlePixels();
    // Bytes of decoded pixels the cache's textures hold now.
    size_t pixelBytes() const;

  private:
    struct Job {
        std::string key;   // resolved path ("" when not found)
        std::string file;  // as asked
        uint64_t requestedInPass = 0;
        LoadCallback callback;
        Decode decode = Decode::Now;
        Image image;
        uint32_t declaredWidth = 0, declaredHeight = 0;  // Decode::WhenDrawn
        std::string error;
    };

    TextureCache() = default;
    ~TextureCache();
    std::string keyFor(const std::string& file) const;
    void scheduleFrames();
    // A texture of the size the file at `path` declares, decoded from it when first drawn.
    Texture2D* addFileMadeWhenDrawn(const std::string& path, uint32_t width, uint32_t height);
    // A decoded file under its path, which it is read again from when a device loses it.
    Texture2D* addFileImage(Image image, const std::string& path);
    void workerLoop();
    void finish(Job& job);
    void releaseFreedMemory();
    // Holds `texture` under `key`, replacing any texture of that key.
    Texture2D* holdUnderKey(Texture2D* texture, const std::string& key);

    std::unordered_map<std::string, Texture2D*> m_textures;  // each retained once

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_queue;
    std::vector<Job> m_done;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_worker;
    bool m_framesWaitForDecodes = false;
    uint64_t m_pass = 0;   // processAsyncLoads() calls so far
    size_t m_pending = 0;  // queued, decoding or done but not delivered
    size_t m_loadsSinceRelease = 0;
    int m_deferredDecodes = 0;
    IdleHolders m_idleHolders;
    std::unordered_map<uint64_t, int> m_idleLooks;  // by serial: looks in a row found idle
};

}  // namespace gb
