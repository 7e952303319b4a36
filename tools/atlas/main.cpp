// bubble-atlas: the pixel work of the content build. Both commands write to the standard output.
//
//     bubble-atlas texture FILE    the picture as a PNG, ready for drawing
//     bubble-atlas atlas           reads [{"file": FILE, "trim": true}, ...]; writes one line with
//                                  [{"rect": [x, y, width, height], "padding": [left, bottom, right, top]}, ...]
//                                  and then the atlas as a PNG
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "layout.h"
#include "pixels.h"
#include "platform/engine/system/json_read.h"
#include "platform/pack/files.h"

namespace {

using nlohmann::json;

// Around each sprite, so that a sample at its edge never meets a neighbour.
constexpr int MARGIN = 1;

struct Sprite {
    Image image;
    Box kept;
};

Image LoadPicture(const std::string& file) {
    std::optional<Image> image = Image::Decode(ReadFile(file));
    if (!image) throw std::runtime_error(file + " is not a picture");
    Bleed(*image);
    return std::move(*image);
}

json PlaceOf(const Sprite& sprite, const Box& box) {
    const Box& kept = sprite.kept;
    const int right = sprite.image.width() - kept.x - kept.width;
    const int bottom = sprite.image.height() - kept.y - kept.height;
    return {{"rect", {box.x + MARGIN, box.y + MARGIN, kept.width, kept.height}},
            {"padding", {kept.x, bottom, right, kept.y}}};
}

void WriteAtlas(const json& job) {
    std::vector<Sprite> sprites;
    std::vector<Box> boxes;
    for (const json& item : job) {
        Image image = LoadPicture(item.at("file"));
        const Box kept = item.at("trim").get<bool>() ? VisibleBox(image) : Box{0, 0, image.width(), image.height()};
        sprites.push_back({std::move(image), kept});
        boxes.push_back({0, 0, kept.width + 2 * MARGIN, kept.height + 2 * MARGIN});
    }

    const Layout layout = Arrange(boxes);
    Image sheet(layout.width, layout.height);
    json places = json::array();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        Stamp(sprites[i].image, sprites[i].kept, sheet, layout.boxes[i]);
        places.push_back(PlaceOf(sprites[i], layout.boxes[i]));
    }
    std::cout << places << '\n' << sheet.EncodePng();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        if (arguments.size() == 2 && arguments[0] == "texture") {
            std::cout << LoadPicture(arguments[1]).EncodePng();
        } else if (arguments.size() == 1 && arguments[0] == "atlas") {
            WriteAtlas(ReadJson(std::string(std::istreambuf_iterator<char>(std::cin), {})));
        } else {
            throw std::invalid_argument("usage: bubble-atlas texture FILE | atlas");
        }
        return std::cout.flush() ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
