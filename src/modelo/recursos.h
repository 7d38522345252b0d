#pragma once
#include <string>

// Path of a data file in the directory that holds the running executable (links resolved),
// whatever the working directory. It does not check that the file exists.
std::string resource_path(const std::string& relative);
