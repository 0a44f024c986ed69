/*
 * The picture's size is read from the first 24 bytes of a PNG without decoding it: signature,
 * chunk length, the IHDR tag, then width and height.
 */
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include <glm/glm.hpp>

// The width and height a PNG file declares, or nothing if it does not start as a PNG does.
inline std::optional<glm::ivec2> png_size(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    // A file that cannot be opened or is shorter than 24 bytes fails here and yields nothing.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    constexpr std::array<unsigned char, 8> signature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    for (std::size_t i = 0; i < signature.size(); ++i)
        if (head[i] != signature[i]) return std::nullopt;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
    // PNG stores numbers with the highest byte first, so 00 00 04 38 gives 1080.
    auto be32 = [&](std::size_t at) {
        return static_cast<int>(static_cast<std::uint32_t>(head[at]) << 24 | static_cast<std::uint32_t>(head[at + 1]) << 16 |
                                static_cast<std::uint32_t>(head[at + 2]) << 8 | head[at + 3]);
    };
    return glm::ivec2(be32(16), be32(20));
}
