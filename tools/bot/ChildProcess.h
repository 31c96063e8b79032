#pragma once
// Work done in a child process, the parent's process left as it was: the
// game's singletons make one game a process, and a trial that changes a level
// runs in a copy of it.
#include <functional>
#include <string>

// Writes all of `text` to `fd`, or as much as it takes.
void writeAll(int fd, const std::string& text);
// Runs `work` in a child process and returns the text it produced. Empty when
// the child could not run or died.
std::string textFromChild(const std::function<std::string()>& work);
