/*
 * Turns the XML text of a sprite sheet into plain frame data. A property list pairs each key
 * element with the element after it, so lookups find a key and step to its sibling.
 * parseSpriteSheet fails as a whole only when the outer structure is wrong; inside the "frames"
 * dict each entry is judged alone, and is skipped or given defaults with a warning. Points and
 * rectangles are brace-written strings, read by one shared number scanner.
 */
#include "engine/sprites/SpriteSheetParser.h"

#include <cstdlib>
#include <cstring>

#include <tinyxml2.h>

namespace gb {
namespace {

using tinyxml2::XMLElement;

// Numbers inside braces, in order; braces and commas are separators only, so the caller
// checks the count to tell a point from a rectangle.
bool parseBracedNumbers(const std::string& text, float* values, int expected) {
    // For "{{2,3},{40,50}}" the depth goes 1, 2, 1, 2, 1, 0 and four numbers are stored, which
    // passes only with expected = 4. The values array may be partly filled when the result is
    // false.
    int count = 0;
    int depth = 0;
    const char* p = text.c_str();
    while (*p) {
        char c = *p;
        if (c == '{') {
            ++depth;
            ++p;
        } else if (c == '}') {
            if (--depth < 0) return false;
            ++p;
        } else if (c == ',' || c == ' ' || c == '\t') {
            ++p;
        } else {
            // Refuses a number outside braces, and one too many before it could be written past
            // the end of values.
            if (depth == 0 || count == expected) return false;
            char* end = nullptr;
            values[count] = std::strtof(p, &end);
            if (end == p) return false;
            ++count;
            p = end;
        }
    }
    return depth == 0 && count == expected;
}

const XMLElement* valueForKey(const XMLElement* dict, const char* key) {
    if (!dict) return nullptr;
    for (const XMLElement* e = dict->FirstChildElement("key"); e;
         e = e->NextSiblingElement("key")) {
        const char* text = e->GetText();
        // The first match among the direct children wins. A key with nothing after it gives
        // nullptr, as a missing key does.
        if (text && std::strcmp(text, key) == 0) return e->NextSiblingElement();
    }
    return nullptr;
}

const char* stringForKey(const XMLElement* dict, const char* key) {
    const XMLElement* v = valueForKey(dict, key);
    if (!v || std::strcmp(v->Name(), "string") != 0) return nullptr;
    // An empty string element gives "", which callers can tell from nullptr for a missing key or a
    // value of another type.
    return v->GetText() ? v->GetText() : "";
}

bool boolForKey(const XMLElement* dict, const char* key) {
    const XMLElement* v = valueForKey(dict, key);
    // Only a <true/> element counts; a missing key or a string such as "true" reads as false.
    return v && std::strcmp(v->Name(), "true") == 0;
}

bool isDict(const XMLElement* e) {
    return e && std::strcmp(e->Name(), "dict") == 0;
}

}  // namespace

bool parsePlistPoint(const std::string& text, float& x, float& y) {
    // Parsed into a local array first, so x and y keep their values on failure.
    float v[2];
    if (!parseBracedNumbers(text, v, 2)) return false;
    x = v[0];
    y = v[1];
    return true;
}

bool parsePlistRect(const std::string& text, Rect& out) {
    float v[4];
    if (!parseBracedNumbers(text, v, 4)) return false;
    out.origin.x = v[0];
    out.origin.y = v[1];
    out.size.width = v[2];
    out.size.height = v[3];
    return true;
}

bool parseSpriteSheet(const std::string& xml, SpriteSheetData& out, std::string& error,
                      std::vector<std::string>* warnings) {
    // Cleared first, so a failed call leaves no frames of an earlier sheet in the result.
    out = SpriteSheetData();
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("not well-formed XML: ") + (doc.ErrorStr() ? doc.ErrorStr() : "");
        return false;
    }
    const XMLElement* root = doc.RootElement();
    // The <plist> wrapper is optional: a bare <dict> as root is accepted too.
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    if (!isDict(root)) {
        error = "root is not a <dict>";
        return false;
    }
    const XMLElement* frames = valueForKey(root, "frames");
    if (!isDict(frames)) {
        error = "no \"frames\" dict";
        return false;
    }
    if (const XMLElement* meta = valueForKey(root, "metadata"); isDict(meta)) {
        if (const char* file = stringForKey(meta, "textureFileName")) out.textureFileName = file;
    }
    for (const XMLElement* key = frames->FirstChildElement("key"); key;
         key = key->NextSiblingElement("key")) {
        const char* name = key->GetText();
        // Null when the last key has no value; isDict refuses that as well.
        const XMLElement* def = key->NextSiblingElement();
        auto warn = [&](const char* what) {
            if (warnings)
                warnings->push_back(std::string("frame \"") + (name ? name : "") + "\": " + what);
        };
        if (!name || !*name) {
            warn("empty name");
            continue;
        }
        if (!isDict(def)) {
            warn("not a dict");
            continue;
        }
        SpriteSheetFrame frame;
        frame.name = name;
        const char* rect = stringForKey(def, "frame");
        // Negative sizes are refused here, while a zero size passes.
        if (!rect || !parsePlistRect(rect, frame.rect) || frame.rect.size.width < 0 ||
            frame.rect.size.height < 0) {
            warn("bad \"frame\" rectangle");
            continue;
        }
        // Stands for an untrimmed frame, and remains when "sourceSize" is missing or bad.
        frame.originalSize = frame.rect.size;
        if (const char* offset = stringForKey(def, "offset")) {
            if (!parsePlistPoint(offset, frame.offset.x, frame.offset.y)) {
                warn("bad \"offset\", using {0,0}");
                frame.offset.x = frame.offset.y = 0;
            }
        }
        if (const char* source = stringForKey(def, "sourceSize")) {
            float w, h;
            if (parsePlistPoint(source, w, h) && w >= 0 && h >= 0) {
                frame.originalSize.width = w;
                frame.originalSize.height = h;
            } else
                warn("bad \"sourceSize\", using the frame size");
        }
        frame.rotated = boolForKey(def, "rotated");
        out.frames.push_back(frame);
    }
    // Also true when each frame was skipped; only the warnings tell.
    return true;
}

}  // namespace gb
