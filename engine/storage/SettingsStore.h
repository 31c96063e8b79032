#pragma once
// Key-value settings kept in SQLite, one table
//   settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL)
// in the file "settings.sqlite" of a data directory. Sets are buffered; every
// flush() is one committed transaction, so a crash loses no flushed value. A
// Transaction makes several sets and flushes one change: saved whole or not at
// all, in memory as on disk. An
// intact store that cannot be written (a read-only folder or file) is opened
// read-only: its values load, and one log line says changes will not be saved.
// An unreadable or damaged store is moved aside with a log line and a fresh one
// started.
//
// Another program may hold the file's lock. A flush never waits for it: when the
// file is busy, what it would write is handed to a writer thread that retries
// until the lock goes, and is kept in memory until then (a Transaction's values
// stay together and land whole). A store that is busy at open is never taken for
// a damaged one; it opens in the journal mode it has when that cannot be changed,
// and when it cannot even be read within the lock wait, the session runs on
// values in memory and writes nothing into it. Whenever saving is in trouble
// (busy for seconds, a full disk, read-only, no store) takeSaveTrouble() says so
// once, for the player to be told.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace gb {

class SettingsStore {
  public:
    static SettingsStore& instance();

    // While one is open, flushes wait for its commit, which saves every value set
    // since it opened (and any set before) in one committed write. When that
    // write fails, or the transaction ends without a commit, each value set in it
    // goes back to what it was. A transaction opened inside another joins it; an
    // inner one left without a commit makes the outer commit fail.
    class Transaction {
      public:
        explicit Transaction(SettingsStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        // True when it is saved (an inner one: when it joined); false when it was
        // undone, or when the store saves nothing (not open, read-only), in which
        // case its values stay in memory as any other set's do.
        bool commit();

      private:
        SettingsStore& store_;
        bool open_ = true;
    };

    // The process uses instance(); separate stores exist for tests and tools.
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens (creating) the store in dataDirectory; false with a log line when even
    // a fresh store cannot be made, or another program's lock keeps it from being
    // read, in which case values live in memory only.
    bool open(const std::string& dataDirectory);
    // How long open() waits for another program's lock before it gives up on
    // reading the store (3 s by default).
    void setLockWait(int milliseconds);
    void close();  // flushes first
    bool isOpen() const;
    // Open, but every flush keeps the values in memory only.
    bool isReadOnly() const;

    int getInt(const std::string& key, int defaultValue = 0) const;
    void setInt(const std::string& key, int value);
    int64_t getInt64(const std::string& key, int64_t defaultValue = 0) const;
    void setInt64(const std::string& key, int64_t value);
    bool getBool(const std::string& key, bool defaultValue = false) const;
    void setBool(const std::string& key, bool value);
    bool hasKey(const std::string& key) const;

    // False when nothing could be saved (not open, read-only, or the write failed).
    // True when it is saved, or kept for the writer thread while the file is busy.
    bool flush();
    // True once (then false until the next trouble) when values could not be
    // saved: the file has been busy for seconds, a write failed, or nothing can be
    // saved at all.
    bool takeSaveTrouble();
    // Values flushed but still waiting for another program's lock to go.
    size_t waitingValues() const;
    // Blocks until nothing waits for the writer thread, or the time is up; true
    // when nothing waits (tools and tests).
    bool waitUntilWritten(int milliseconds);
    // Transactions committed to the file so far.
    uint64_t committedWrites() const;

    // Every key and value, flushed or not (the headless dump shows it).
    std::map<std::string, int64_t> entries() const;

    // Path of the store's file while open, "" otherwise.
    std::string filePath() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace gb
