/*
 * Takes a JSON picture of the running game and writes it to a file. buildDump() puts the built-in
 * members in first, with describeNode() walking the scene tree, then adds the registered sections
 * and finally the log. writeDump() only formats and stores a finished value, so a dump can also be
 * built and looked at without a file.
 */
#include "StateDumpWriter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HostCall.h"
#include "engine/platform/StateDump.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"

namespace {

// __cxa_demangle returns a malloc'ed string, hence std::free as the deleter. If it fails, the raw
// typeid name is used, so a node still gets some class name. With the prefix cut off, "gb::Node"
// reads "Node".
std::string className(const gb::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Engine classes read like the game's, which have no namespace.
    if (name.rfind("gb::", 0) == 0) name = name.substr(4);
    return name;
}

}  // namespace

// Calls itself for each child, so the JSON nests as the scene does. A null node gives JSON null,
// which is what "scene" holds when no scene is running; a leaf still has a "children" array, an
// empty one.
Json::Value describeNode(gb::Node* node) {
    Json::Value out(Json::objectValue);
    if (!node) return Json::Value(Json::nullValue);
    out["class"] = className(*node);
    out["tag"] = node->getTag();
    out["z"] = node->getLocalZOrder();
    Json::Value children(Json::arrayValue);
    for (gb::Node* child : node->getChildren()) children.append(describeNode(child));
    out["children"] = children;
    return out;
}

Json::Value buildDump(int64_t frame) {
    Json::Value dump(Json::objectValue);
    dump["frame"] = Json::Int64(frame);
    dump["time"] = Json::Int64(gb::Clock::nowSeconds());
    dump["ms"] = Json::Int64(gb::Clock::nowMilliseconds());
    dump["scene"] = describeNode(gb::Director::getInstance()->getRunningScene());

    Json::Value settings(Json::objectValue);
    for (const auto& kv : gb::SettingsStore::instance().entries())
        settings[kv.first] = Json::Int64(kv.second);
    dump["settings"] = settings;

    Json::Value calls(Json::arrayValue);
    for (const auto& call : gb::HostCall::takeRecorded()) {
        Json::Value c(Json::objectValue);
        c["class"] = call.className;
        c["method"] = call.method;
        c["signature"] = call.signature;
        c["arguments"] = Json::Value(Json::arrayValue);
        for (const auto& arg : call.arguments) c["arguments"].append(arg);
        calls.append(c);
    }
    dump["hostCalls"] = calls;

    Json::Value sections = gb::StateDump::collectSections();
    for (const auto& name : sections.getMemberNames()) {
        // The built-in members win over a section of the same name. "log" has to be tested by name
        // because it is not in the dump yet, and a section using it would be overwritten below.
        if (dump.isMember(name) || name == "log") {
            gb::log("dump: section \"%s\" clashes with a built-in member; skipped", name.c_str());
            continue;
        }
        dump[name] = sections[name];
    }
    // Last, so that lines logged while collecting the dump are in it.
    Json::Value lines(Json::arrayValue);
    for (const auto& line : gb::LogCapture::take()) lines.append(line);
    dump["log"] = lines;
    return dump;
}

bool writeDump(const std::string& file, const Json::Value& dump, std::string& error) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    // Values parsed from data files carry their comments; a dump must stay plain JSON.
    builder["commentStyle"] = "None";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write the dump \"" + file + "\"";
        return false;
    }
    out << Json::writeString(builder, dump) << "\n";
    // Output may sit in the stream's buffer until the close, so a full disk can show up only now.
    // Without the second check such a dump would count as written.
    out.close();
    if (!out) {
        error = "cannot write the dump \"" + file + "\"";
        return false;
    }
    return true;
}
