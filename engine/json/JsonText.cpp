/*
 * Parses JSON text with jsoncpp and turns its failures into one error form: a full text, the first
 * message, and a line and column where known. parseJson() sets up the reader from the syntax
 * options and passes a failed parse's messages to describe(); exceptions are caught and reported
 * in the same fields.
 */
#include "engine/json/JsonText.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <sstream>

namespace gb {
namespace {

// Line breaks become spaces and trailing spaces go, so "a\nb\n" gives "a b".
std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// jsoncpp words each fault as "* Line 1, Column 9\n  Missing ',' or ']' in array
// declaration\n", optionally followed by a "See Line ..." line.
void describe(const std::string& messages, JsonParseError& error) {
    error.text = oneLine(messages);
    std::istringstream in(messages);
    std::string place, message;
    std::getline(in, place);
    std::getline(in, message);
    size_t at = place.find("Line ");
    if (at == std::string::npos ||
        std::sscanf(place.c_str() + at, "Line %d, Column %d", &error.line, &error.column) != 2) {
        error.line = error.column = 0;
        error.first = error.text;
        return;
    }
    size_t start = message.find_first_not_of(' ');
    error.first = start == std::string::npos ? "malformed JSON" : oneLine(message.substr(start));
}

}  // namespace

bool parseJson(const std::string& text, Json::Value& root, JsonParseError& error,
               JsonSyntax syntax) {
    root = Json::Value();
    error = JsonParseError{};
    Json::CharReaderBuilder builder;
    if (syntax.strict) {
        Json::CharReaderBuilder::strictMode(&builder.settings_);
        builder["allowTrailingCommas"] = false;
    } else {
        builder["allowComments"] = true;
        builder["collectComments"] = syntax.keepComments;
    }
    std::string messages;
    // Parsed into a separate value and swapped in on success, so after a failure root is null and
    // not half filled.
    Json::Value parsed;
    try {
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        if (reader->parse(text.data(), text.data() + text.size(), &parsed, &messages)) {
            root.swap(parsed);
            return true;
        }
        describe(messages, error);
    } catch (const std::bad_alloc&) {
        error.text = error.first = "out of memory";
    } catch (const std::exception& e) {
        // Runaway nesting: the reader gives up with an exception at its depth limit.
        error.text = error.first = oneLine(e.what());
    }
    // A failure always leaves a text, even when the reader or the exception gave none.
    if (error.text.empty()) error.text = error.first = "malformed JSON";
    return false;
}

}  // namespace gb
