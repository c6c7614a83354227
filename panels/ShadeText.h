// The one line of text the shade bar shows: the playing track in the chosen
// layout, or the plug-in's caption with its version when nothing plays.
#pragma once

#include <cstddef>

#include "album/CodePage.h"
#include "album/TrackList.h"

constexpr size_t kShadeTextSize = 256;

// Composes the text into buf and returns its length. printForm applies when
// the album's artists are mixed, printForm2 when they are all the same:
// 0 "number.artist - title", 1 "number.title - artist", else "number.title".
// A track index that names no track gives the empty text. A text longer than
// the buffer is cut at a character boundary of cp, so the cut never leaves
// the lead byte of a double-byte character without its second byte.
size_t ComposeShadeText(char (&buf)[kShadeTextSize], const CTrackList& tracks, int printForm,
                        int printForm2, const CodePage& cp);

// The same text from the UTF-16 forms of artist and title, the form the bar
// draws: a text longer than the buffer is cut between characters, never
// inside a surrogate pair.
size_t ComposeShadeText(wchar_t (&buf)[kShadeTextSize], const CTrackList& tracks, int printForm,
                        int printForm2);

// Cuts text at the last complete character: a lead byte of cp directly
// before the terminator is removed. Returns the new length.
size_t CutAtCharBoundary(char* text, const CodePage& cp);
