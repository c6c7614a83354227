#pragma once
// Names in the order people number them: runs of digits compare by their
// value ("2" before "10"), ASCII letters without regard to case.
#include <string>

// True when a comes before b. Names that differ only in case or in leading
// zeros fall back to their bytes, so the order is total.
bool NaturalLess(const std::string& a, const std::string& b);
