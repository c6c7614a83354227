#pragma once
// The CRC-32 of ZIP archives (polynomial 0xEDB88320, reflected, inverted
// before and after), which a Unicode path extra field carries of the name
// it stands for.
#include <cstddef>
#include <cstdint>

uint32_t Crc32(const void* data, size_t n);
