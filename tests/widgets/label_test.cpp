/*
 * Checks how text is broken into lines, fitted to its box, coloured and rasterised. The first test
 * calls the layout directly; the others show labels and measure the extent of the pixels of one
 * colour, so anything else on the stage must have a different colour. Tests of the glyphs count
 * how often a label is filled or a font is opened, because that work should happen when something
 * has changed and not in each frame.
 */
#include "platform/engine/system/application.h"
#include "widget_test.h"
#include "widgets/text/code_points.h"
#include "widgets/text/glyph_cache.h"
#include "widgets/text/text_layout.h"
#include "widgets/text/ui_label.h"
#include "widgets/ui_geometry.h"

using Label = WidgetTest;

TEST_F(Label, WrapsAtSpacesAndBetweenIdeographs) {
    // Without a font every character is half an em wide.
    Typeface::SetSource([](std::string_view) { return std::nullopt; });
    // At size 20 a character is 10 wide, so five fit into 50. Each expected line ends with a bar,
    // and an empty line is a bar alone. Spaces at a break vanish, a word longer than a line is
    // split, and a shorter one moves down whole. A full stop may not begin a line, so it pulls the
    // character before it along, and an opening bracket may not end one. A byte that is not valid
    // UTF-8 becomes U+FFFD.
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"", "|"},
        {"ab cd  efg", "ab cd|efg|"},
        {"abcde \nf\n", "abcde|f||"},
        {"abcdefg h", "abcde|fg h|"},
        {"一二三四五六", "一二三四五|六|"},
        {"一二三四五。六", "一二三四|五。六|"},
        {"一二三四「五」", "一二三四|「五」|"},
        {"一二三abc", "一二三|abc|"},
        {"a\xff😀", "a\uFFFD😀|"},
    };
    for (const auto& [text, expected] : cases) {
        const TextLayout layout(ToCodePoints(text), {.size = 20}, 50);
        std::string lines;
        for (const auto& line : layout.lines) {
            lines += FromCodePoints(layout.text.substr(line.begin, line.end - line.begin)) + "|";
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(Label, ResizesAtOnceOrShrinksIntoItsBox) {
    // Transparent, so that it adds no white to what is measured for the second label.
    const auto free = Add<UILabel>("UILabel", R"("text": "a", "color": "#00000000")");
    free->SetText("a much longer text");
    EXPECT_NEAR(ToFloat(free->width()), free->printedSize().x, 2);
    EXPECT_GT(free->width(), 200);

    Add<UILabel>("UILabel", R"("text": "1234567890", "fontSize": 80, "width": 200, "height": 200)");
    Shoot();
    EXPECT_NEAR(Ink(WHITE).width, 194, 6);
    EXPECT_LT(Ink(WHITE).height, 40) << "a word is shrunk, not split";
}

TEST_F(Label, AlignsAndOutlinesEvenly) {
    Add<UILabel>("UILabel", R"("text": "H", "fontSize": 100, "width": 400, "height": 200, "alignment": "Right",
                               "outline": 6, "outlineColor": "#ff0000")");
    Shoot();
    const Rect face = Ink(WHITE);
    // The edges come as left, bottom, right and top, so an outline of 6 gives -6, -6, 6, 6.
    const Vector4 grown = EdgesOf(Ink(RED)) - EdgesOf(face);
    EXPECT_NEAR(face.xMax(), 192, 8);
    EXPECT_NEAR(face.y + face.height / 2, 0, 3);
    EXPECT_LE(glm::length(grown - Vector4(-6, -6, 6, 6)), 2);
}

TEST_F(Label, OpensTheLargeFaceOnlyWhenACharacterNeedsIt) {
    std::vector<std::string> opened;
    // Records the name and passes it on in one step. It has to be installed before the label asks
    // for a font.
    Typeface::SetSource([&](std::string_view name) { return ReadInstalledFont(opened.emplace_back(name)); });
    const auto label = Add<UILabel>("UILabel", R"("text": "Größe 12")");
    RunFrames();
    EXPECT_EQ(opened.size(), 1u);
    label->SetText("一");
    Shoot();
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_GT(Ink(WHITE).width, 6 * Ink(WHITE).height) << "one stroke, not the mark for a missing character";
}

TEST_F(Label, IsRasterisedForALastingScaleButNotDuringATween) {
    const auto label = Add<UILabel>("UILabel", R"("text": "H")");
    std::vector<float> heights;
    // Runs when the label is filled anew. The height of a glyph on its page shows the scale for
    // which it was rasterised.
    label->onPostFill = [&](UIWidget&, int, UIQuads& quads) { heights.push_back(quads.uvs[1].y - quads.uvs[0].y); };
    for (int step = 0; step <= 10; ++step) {
        label->transform()->SetLocalScale(Vector3(0.3f * ToFloat(step)));
        RunFrames();
    }
    EXPECT_EQ(heights.size(), 1u);
    RunFrames(10);
    // The scale changed in each frame above, so one fill served them all; after resting at 3 the
    // label is filled once more, at three times the height.
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_NEAR(heights[1] / heights[0], 3, 0.3f);
}

// A window that grows to three times the pixels, in the same shape, leaves the root's scale as it was.
TEST_F(Label, IsRasterisedAgainForAResizedScreen) {
    const auto label = Add<UILabel>("UILabel", R"("text": "H")");
    std::vector<float> heights;
    label->onPostFill = [&](UIWidget&, int, UIQuads& quads) { heights.push_back(quads.uvs[1].y - quads.uvs[0].y); };
    RunFrames(10);
    Screen::Resize(3 * Screen::width(), 3 * Screen::height());
    RunFrames(10);
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_NEAR(heights[1] / heights[0], 3, 0.3f);
}

TEST_F(Label, SurvivesTheGlyphPageFillingUp) {
    const auto label = Add<UILabel>("UILabel", R"("text": "Score")");
    Shoot();
    const Rect before = Ink(WHITE);
    const Ref<Texture> page = GlyphCache::page();
    // Big enough to use up the page, and red and behind so that the white ink stays measurable.
    // The first label must be filled again from the new page, and once both use the same texture
    // they share a draw call.
    const auto huge = Add<UILabel>("UILabel", R"("text": "一二三四五六七八九十百千万亿泡射手", "fontSize": 300,
                                                 "color": "#ff0000", "depth": -1)");
    Shoot();
    EXPECT_NE(GlyphCache::page(), page);
    EXPECT_EQ(Ink(WHITE).width, before.width);
    RunFrames();
    EXPECT_EQ(label->drawCall(), huge->drawCall());
}
