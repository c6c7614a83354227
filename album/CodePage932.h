#pragma once
// Lead bytes of code page 932, shared by the native and the Windows tables.
inline bool IsCp932LeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
