// zlib streams, each made or read in one call.
#pragma once

#include <span>
#include <string>
#include <string_view>

class qn_zlib {
public:
    static constexpr int DEFAULT_LEVEL = -1;

    // Both give the number of bytes written, or zlib's code, which is 0 or less, when the stream did not end.
    static int compress(std::string_view source, std::span<char> destination, int level = DEFAULT_LEVEL);
    static int uncompress(std::string_view source, std::span<char> destination);
    // Found by inflating through a scratch buffer of that size; -1 when the stream does not end cleanly.
    static int getplainsize(std::string_view source, int scratchSize = 128);

    // The stream at the default level; empty when it would be more than 64 bytes longer than the source.
    static std::string Deflated(std::string_view source);
};
