#pragma once
#include <string>

namespace assetgen {

// Draws every image file and every sprite frame of the tree under root, each with its
// name, into one PNG (a long page of cells).
bool writeContactSheet(const std::string& root, const std::string& outputPng);

}  // namespace assetgen
