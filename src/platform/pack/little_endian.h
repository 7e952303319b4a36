// Unsigned integers in byte strings, lowest byte first.
#pragma once

#include <concepts>
#include <string>

template <std::unsigned_integral T>
void AppendLittleEndian(std::string& bytes, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes.push_back(static_cast<char>(value >> 8 * i & 0xff));
}

// The caller has made sure that the bytes are there.
template <std::unsigned_integral T>
T ReadLittleEndian(const char* bytes) {
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<T>(T{static_cast<unsigned char>(bytes[i])} << 8 * i);
    return value;
}
