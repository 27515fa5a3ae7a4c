#pragma once

#include <string>

/// A random 128-bit identifier as lower-case hexadecimal digits, grouped 8-4-4-4-12.
std::string NewGuid();
