#pragma once
// Resource lookup: ordered asset roots (earlier ones win, so an override tree can
// shadow single files) times ordered search paths relative to each root.
// A missing file is a failure result, never a crash.
#include <string>
#include <vector>

namespace gb {

class FileUtils {
public:
    static FileUtils& instance();

    void addRoot(const std::string& directory);
    void setRoots(const std::vector<std::string>& directories);
    const std::vector<std::string>& roots() const;

    // Relative search paths ("res/", "startLayer/") are tried under every root, in
    // the order added, then the root itself. An absolute path is used as it is.
    void addSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& searchPaths() const;

    // Absolute path of an existing file, or "" when none is found. An absolute
    // name that exists is returned unchanged.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    // Whole-file reads by resource name; false (and a log line) when missing.
    bool readText(const std::string& name, std::string& out) const;
    bool readBinary(const std::string& name, std::vector<unsigned char>& out) const;

    // Directory part of a resource name ("a/b/c.png" -> "a/b/"), for files that
    // name siblings relative to themselves.
    static std::string directoryOf(const std::string& name);

    void reset();  // no roots, no search paths (tests)
};

}  // namespace gb
