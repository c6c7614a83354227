#pragma once
// Exit codes of mvl-album; the usage, input and output ones are those of
// sysexits.h, so scripts can tell them apart.
constexpr int kExitOk = 0;
constexpr int kExitWarnings = 1;     // it plays as an album, with the problems printed
constexpr int kExitNotAlbum = 2;     // it will not play as an album / no album can be made
constexpr int kExitUsage = 64;       // bad command line
constexpr int kExitCannotRead = 66;  // an input cannot be read
constexpr int kExitCannotWrite = 73; // the output cannot be written
