#pragma once
// The one way our readers turn text into JSON values. jsoncpp reports most faults
// as messages but throws on some (nesting beyond its depth limit, memory running
// out); here every fault comes back as a failure, so a bad file costs a log line
// and never the process.
#include <string>

#include <json/json.h>

namespace gb {

struct JsonSyntax {
    // Plain JSON only: no comments, trailing commas, duplicate keys or trailing text.
    bool strict = false;
    // Comments stay attached to the values they precede (relaxed syntax only).
    bool keepComments = false;
};

struct JsonParseError {
    // Every message of the parser on one line, worded as the parser words them.
    std::string text;
    // The first message alone, and where it points (1-based; 0 when the parser
    // named no place).
    std::string first;
    int line = 0;
    int column = 0;
};

// On failure root is null and error says why.
bool parseJson(const std::string& text, Json::Value& root, JsonParseError& error,
               JsonSyntax syntax = {});

}  // namespace gb
