// The folders of the engine and of the game are layers: a folder includes only
// folders below it, so the include graph between folders has no circle. This
// reads the include lines of the source tree, not the build, so a new circle
// fails here at once.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct Edge {
    std::string example;  // one file that makes the edge, for the message
};
// folder -> included folder -> one file that does it
using FolderGraph = std::map<std::string, std::map<std::string, Edge>>;

// Engine headers are included as "engine/<folder>/File.h".
const std::regex kEngineInclude(R"(^\s*#\s*include\s*"engine/([A-Za-z0-9_]+)/)");
// Game headers are included by their path below Classes/: "level/GameLayer.h",
// "screens/map/MapPath.h".
const std::regex kGameInclude(
    R"(^\s*#\s*include\s*"([A-Za-z0-9_]+(/[A-Za-z0-9_]+)*)/[A-Za-z0-9_]+\.h")");

// `isFolder` tells which included paths are folders of the graph (an engine
// include in a game file is not).
void addIncludes(FolderGraph& graph, const std::string& folder, const std::string& file,
                 std::istream& source, const std::regex& include = kEngineInclude,
                 const std::function<bool(const std::string&)>& isFolder = nullptr) {
    graph[folder];
    std::string line;
    std::smatch match;
    while (std::getline(source, line)) {
        if (!std::regex_search(line, match, include)) continue;
        const std::string target = match[1];
        if (target == folder || (isFolder && !isFolder(target))) continue;
        graph[target];
        graph[folder].emplace(target, Edge{file});
    }
}

bool isSource(const fs::path& file) {
    const std::string ext = file.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".c";
}

// One folder of the engine per top folder: engine/render/gl/X.cpp is in render.
FolderGraph readEngineFolders(const fs::path& engineDir) {
    FolderGraph graph;
    for (const auto& entry : fs::recursive_directory_iterator(engineDir)) {
        if (!entry.is_regular_file() || !isSource(entry.path())) continue;
        const fs::path relative = fs::relative(entry.path(), engineDir);
        if (relative.begin() == relative.end() || std::next(relative.begin()) == relative.end())
            continue;  // files at the top of engine/ belong to no folder
        std::ifstream in(entry.path());
        addIncludes(graph, relative.begin()->string(), relative.generic_string(), in);
    }
    return graph;
}

// Every folder of the game is a node, nested ones too: screens/map and
// screens/shop are layers of their own.
FolderGraph readGameFolders(const fs::path& gameDir) {
    FolderGraph graph;
    const auto isFolder = [&gameDir](const std::string& path) {
        return path != "engine" && path.rfind("engine/", 0) != 0 &&
               fs::is_directory(gameDir / path);
    };
    for (const auto& entry : fs::recursive_directory_iterator(gameDir)) {
        if (!entry.is_regular_file() || !isSource(entry.path())) continue;
        const fs::path relative = fs::relative(entry.path(), gameDir);
        const std::string folder = relative.parent_path().generic_string();
        if (folder.empty()) continue;  // files at the top of Classes/ belong to no folder
        std::ifstream in(entry.path());
        addIncludes(graph, folder, relative.generic_string(), in, kGameInclude, isFolder);
    }
    return graph;
}

bool reaches(const FolderGraph& graph, const std::string& from, const std::string& to) {
    std::set<std::string> seen{from};
    std::vector<std::string> todo{from};
    while (!todo.empty()) {
        const std::string at = todo.back();
        todo.pop_back();
        for (const auto& [next, edge] : graph.at(at)) {
            if (next == to) return true;
            if (seen.insert(next).second) todo.push_back(next);
        }
    }
    return false;
}

// The shortest way from `start` back to itself, through folders of `group` only.
std::vector<std::string> shortestCircle(const FolderGraph& graph, const std::string& start,
                                        const std::set<std::string>& group) {
    std::map<std::string, std::string> cameFrom;
    std::vector<std::string> frontier{start};
    while (!frontier.empty()) {
        std::vector<std::string> next;
        for (const std::string& at : frontier) {
            for (const auto& [to, edge] : graph.at(at)) {
                if (!group.count(to) || cameFrom.count(to)) continue;
                cameFrom[to] = at;
                if (to == start) {
                    std::vector<std::string> circle{start};
                    for (std::string step = at; step != start; step = cameFrom[step])
                        circle.push_back(step);
                    circle.push_back(start);
                    std::reverse(circle.begin() + 1, circle.end() - 1);
                    return circle;
                }
                next.push_back(to);
            }
        }
        frontier.swap(next);
    }
    return {};
}

// Folders that all reach each other, with the shortest circle from the
// alphabetically first of them.
struct Circle {
    std::set<std::string> folders;
    std::vector<std::string> path;
};

std::vector<Circle> findCircles(const FolderGraph& graph) {
    std::vector<Circle> circles;
    std::set<std::string> placed;
    for (const auto& [folder, edges] : graph) {
        if (placed.count(folder)) continue;
        std::set<std::string> group;
        for (const auto& [other, otherEdges] : graph) {
            if (other != folder && reaches(graph, folder, other) && reaches(graph, other, folder))
                group.insert(other);
        }
        if (group.empty()) continue;
        group.insert(folder);
        placed.insert(group.begin(), group.end());
        circles.push_back({group, shortestCircle(graph, folder, group)});
    }
    return circles;
}

// The circle, then every include between folders of the group: the ones to cut
// are among them.
std::string describe(const FolderGraph& graph, const Circle& circle) {
    std::ostringstream out;
    for (size_t i = 0; i < circle.path.size(); ++i) out << (i ? " -> " : "") << circle.path[i];
    out << "\n";
    for (const std::string& from : circle.folders) {
        for (const auto& [to, edge] : graph.at(from)) {
            if (circle.folders.count(to))
                out << "    " << from << " -> " << to << ": " << edge.example << "\n";
        }
    }
    return out.str();
}

TEST(EngineFolders, IncludeEachOtherInNoCircle) {
    const FolderGraph graph = readEngineFolders(fs::path(GB_SOURCE_DIR) / "engine");
    ASSERT_GT(graph.size(), 5u) << "engine folders not found under " << GB_SOURCE_DIR;
    std::string report;
    for (const auto& circle : findCircles(graph)) report += describe(graph, circle);
    EXPECT_TRUE(report.empty()) << "engine folders include each other in a circle:\n" << report;
}

TEST(GameFolders, IncludeEachOtherInNoCircle) {
    const FolderGraph graph = readGameFolders(fs::path(GB_SOURCE_DIR) / "Classes");
    ASSERT_GT(graph.size(), 5u) << "game folders not found under " << GB_SOURCE_DIR;
    ASSERT_TRUE(graph.count("screens/map")) << "nested folders are layers of their own";
    std::string report;
    for (const auto& circle : findCircles(graph)) report += describe(graph, circle);
    EXPECT_TRUE(report.empty()) << "game folders include each other in a circle:\n" << report;
}

TEST(GameFolders, NestedFoldersAndEngineIncludesAreToldApart) {
    const fs::path gameDir = fs::path(GB_SOURCE_DIR) / "Classes";
    std::istringstream in(
        "#include \"screens/map/MapPath.h\"\n#include \"engine/base/Log.h\"\n"
        "#include \"level/NoSuchFolder/X.h\"\n#include \"board/BoardSearch.h\"\n");
    FolderGraph graph;
    addIncludes(graph, "screens/shop", "screens/shop/X.cpp", in, kGameInclude,
                [&gameDir](const std::string& path) {
                    return path.rfind("engine", 0) != 0 && fs::is_directory(gameDir / path);
                });
    EXPECT_EQ(graph.at("screens/shop").size(), 2u);
    EXPECT_TRUE(graph.at("screens/shop").count("screens/map"));
    EXPECT_TRUE(graph.at("screens/shop").count("board"));
}

TEST(EngineFolders, EveryCircleIsFoundAndNamed) {
    // Two separate circles (a, b, c and d, e), a folder below both (base), a
    // commented-out line, a system header, an own-folder include and a
    // top-level header that must not count.
    struct Source {
        const char* folder;
        const char* text;
    };
    const Source sources[] = {
        {"a", "#include \"engine/b/B.h\"\n#include \"engine/base/Ref.h\"\n"},
        {"b", "#include <engine/a/A.h>\n#  include \"engine/c/C.h\"\n"},
        {"c", "// #include \"engine/base/Log.h\"\n#include \"engine/a/A.h\"\n"},
        {"d", "#include \"engine/e/E.h\"\n#include \"engine/d/D2.h\"\n"},
        {"e", "#include \"engine/d/D.h\"\n#include \"engine/base/Types.h\"\n"},
        {"base", "#include \"engine/Version.h\"\n#include \"engine/base/Log.h\"\n"},
    };
    FolderGraph graph;
    for (const Source& s : sources) {
        std::istringstream in(s.text);
        addIncludes(graph, s.folder, std::string(s.folder) + "/X.cpp", in);
    }
    const std::vector<Circle> circles = findCircles(graph);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].path, (std::vector<std::string>{"a", "b", "c", "a"}));
    EXPECT_EQ(circles[1].folders, (std::set<std::string>{"d", "e"}));
    EXPECT_EQ(describe(graph, circles[1]),
              "d -> e -> d\n    d -> e: d/X.cpp\n    e -> d: e/X.cpp\n");

    // With the circles cut, the layers are clean.
    graph["c"].erase("a");
    graph["e"].erase("d");
    EXPECT_TRUE(findCircles(graph).empty());
}

}  // namespace
