// How many more GDI objects the process can make, for the tests that look
// for leaks: a leak shows as less room after many paints or windows.
#pragma once

int GdiRoom();
