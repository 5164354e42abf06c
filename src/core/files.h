// Plain writes that survive a signal arriving mid-write (EINTR) and short writes.
#pragma once

#include <string>

// Writes all of text to fd; false when the file took less than all of it.
bool write_whole(int fd, const std::string& text);
