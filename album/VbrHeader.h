#pragma once
// The block an encoder writes into the first frame of a stream to say how
// many frames follow: "Xing" (VBR and ABR) or "Info" (CBR) behind the side
// information, as lame and ffmpeg write it, or "VBRI" 32 bytes behind the
// frame header, as the Fraunhofer encoder writes it. The frame holding it
// carries no audio of its own worth timing, but it decodes like any other.
#include <cstdint>

#include "MpegHeader.h"

struct VbrHeader {
    enum class Kind { None, Xing, Info, Vbri };
    Kind kind = Kind::None;
    bool hasCount = false;   // the block carries a frame count
    uint32_t frameCount = 0; // frames behind the header frame, as the block says

    // Looks for the block in the bytes of a first frame (frame holds n bytes
    // from its header on; a block that does not fit in them is not found).
    static VbrHeader Find(const MpegHeader& header, const unsigned char* frame, uint32_t n);

    bool Found() const { return kind != Kind::None; }
    // The block's name as it stands in the frame ("Xing", "Info", "VBRI").
    const char* Name() const;
};
