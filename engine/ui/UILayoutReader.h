#pragma once
// Builds a widget tree from a layout file (format: docs/formats/layout.md).
#include <string>

#include "engine/ui/LayoutData.h"
#include "engine/ui/Widget.h"

namespace gb {

class UILayoutReader {
  public:
    // The root widget (autoreleased), or nullptr after one log line naming the
    // file. The sprite sheets the file lists are loaded first.
    static Widget* load(const std::string& file);
    // The tree for already-read data (autoreleased).
    static Widget* build(const WidgetData& data);
};

}  // namespace gb
