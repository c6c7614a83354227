// The plug-in's version, shown by the About page and the shade panel.
#pragma once

constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 9;
