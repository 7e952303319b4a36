#include "foundation/toolbox/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr std::size_t GROWTH_ALLOWANCE = 64;
constexpr uLong LARGEST_SIZE = std::numeric_limits<int>::max();

uInt Capped(std::size_t size) {
    return static_cast<uInt>(std::min(size, LARGEST_SIZE));
}

z_stream Reading(std::string_view source) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(source.data());
    stream.avail_in = Capped(source.size());
    return stream;
}

void WriteTo(z_stream& stream, std::span<char> destination) {
    stream.next_out = reinterpret_cast<Bytef*>(destination.data());
    stream.avail_out = Capped(destination.size());
}

int Outcome(const z_stream& stream, int code) {
    if (code == Z_STREAM_END) return static_cast<int>(stream.total_out);
    // The one positive failure code would read as a byte count.
    return code == Z_NEED_DICT ? Z_DATA_ERROR : code;
}

}  // namespace

int qn_zlib::compress(std::string_view source, std::span<char> destination, int level) {
    z_stream stream = Reading(source);
    WriteTo(stream, destination);
    if (const int code = deflateInit(&stream, level); code != Z_OK) return code;
    const int outcome = Outcome(stream, deflate(&stream, Z_FINISH));
    deflateEnd(&stream);
    return outcome;
}

int qn_zlib::uncompress(std::string_view source, std::span<char> destination) {
    z_stream stream = Reading(source);
    WriteTo(stream, destination);
    if (const int code = inflateInit(&stream); code != Z_OK) return code;
    const int outcome = Outcome(stream, inflate(&stream, Z_FINISH));
    inflateEnd(&stream);
    return outcome;
}

int qn_zlib::getplainsize(std::string_view source, int scratchSize) {
    std::vector<char> scratch(static_cast<std::size_t>(std::max(scratchSize, 0)));
    z_stream stream = Reading(source);
    int code = inflateInit(&stream);
    while (code == Z_OK && stream.total_out <= LARGEST_SIZE) {
        WriteTo(stream, scratch);
        code = inflate(&stream, Z_NO_FLUSH);
    }
    const int size = code == Z_STREAM_END && stream.total_out <= LARGEST_SIZE ? static_cast<int>(stream.total_out) : -1;
    inflateEnd(&stream);
    return size;
}

std::string qn_zlib::Deflated(std::string_view source) {
    std::string stream(source.size() + GROWTH_ALLOWANCE, '\0');
    stream.resize(static_cast<std::size_t>(std::max(compress(source, stream), 0)));
    return stream;
}
