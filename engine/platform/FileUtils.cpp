/*
 * Resolves resource names to existing files and reads them whole. fullPathForFilename does the
 * lookup, and the existence test and both readers rely on it, so they agree on which file a name
 * means. The roots and search paths sit in one shared static object; results are not cached, so a
 * change to either list affects the next lookup.
 */
#include "engine/platform/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/base/Log.h"

namespace gb {
namespace fs = std::filesystem;

namespace {

bool isRegularFile(const fs::path& path) {
    std::error_code ec;
    // The error_code overload makes a missing or inaccessible path a plain false instead of an
    // exception.
    return fs::is_regular_file(path, ec);
}

std::string absoluteOf(const fs::path& path) {
    std::error_code ec;
    fs::path abs = fs::absolute(path, ec);
    // Normalising works on the text alone: it folds "." and ".." without resolving symbolic links.
    return (ec ? path : abs).lexically_normal().string();
}

// The file is read through a path resolved just before; it may still vanish or be
// unreadable, which is reported like a missing file.
template <typename Container>
bool readWhole(const std::string& path, Container& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // The extra parentheses around the first iterator stop this line from being parsed as a
    // function declaration.
    Container data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    // Swapped in only after a complete read, so a failure leaves the caller's container untouched.
    out.swap(data);
    return true;
}

}  // namespace

// The members live here rather than in the header so that the agreed header stays
// as it is; there is exactly one instance.
struct FileUtilsData {
    std::vector<std::string> roots;
    std::vector<std::string> searchPaths;
};

static FileUtilsData& data() {
    static FileUtilsData d;
    return d;
}

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

void FileUtils::addRoot(const std::string& directory) {
    data().roots.push_back(directory);
}

void FileUtils::setRoots(const std::vector<std::string>& directories) {
    data().roots = directories;
}

const std::vector<std::string>& FileUtils::roots() const {
    return data().roots;
}

void FileUtils::addSearchPath(const std::string& path) {
    data().searchPaths.push_back(path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    data().searchPaths = paths;
}

const std::vector<std::string>& FileUtils::searchPaths() const {
    return data().searchPaths;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    fs::path asGiven(name);
    if (asGiven.is_absolute()) return isRegularFile(asGiven) ? name : "";

    // With no roots configured, the working directory is the only root.
    static const std::vector<std::string> kWorkingDirectory{"."};
    // The first root added replaces the working directory; it does not join it.
    const auto& roots = data().roots.empty() ? kWorkingDirectory : data().roots;
    // Roots form the outer loop, so an earlier root wins whichever search path matches. With roots
    // A and B and search path res, the order is A/res/x, A/x, B/res/x, B/x.
    for (const auto& root : roots) {
        for (const auto& search : data().searchPaths) {
            fs::path dir(search);
            // An absolute search path ignores the root and is tried again, with the same result,
            // under each one.
            fs::path candidate = (dir.is_absolute() ? dir : fs::path(root) / dir) / asGiven;
            if (isRegularFile(candidate)) return absoluteOf(candidate);
        }
        fs::path candidate = fs::path(root) / asGiven;
        if (isRegularFile(candidate)) return absoluteOf(candidate);
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    // A miss is silent here, unlike in the readers, so this suits optional files.
    return !fullPathForFilename(name).empty();
}

template <typename Container>
static bool readResource(const FileUtils& files, const std::string& name, Container& out) {
    std::string path = files.fullPathForFilename(name);
    if (path.empty()) {
        log("FileUtils: file not found: \"%s\"", name.c_str());
        return false;
    }
    if (!readWhole(path, out)) {
        log("FileUtils: cannot read \"%s\" (%s)", name.c_str(), path.c_str());
        return false;
    }
    return true;
}

bool FileUtils::readText(const std::string& name, std::string& out) const {
    return readResource(*this, name, out);
}

bool FileUtils::readBinary(const std::string& name, std::vector<unsigned char>& out) const {
    return readResource(*this, name, out);
}

std::string FileUtils::directoryOf(const std::string& name) {
    size_t slash = name.find_last_of('/');
    // The slash is kept so that a sibling name can be appended directly; "c.png" has no directory
    // and gives "".
    return slash == std::string::npos ? "" : name.substr(0, slash + 1);
}

void FileUtils::reset() {
    data().roots.clear();
    data().searchPaths.clear();
}

}  // namespace gb
