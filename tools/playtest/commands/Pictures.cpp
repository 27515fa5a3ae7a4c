/*
 * Takes pictures of the running game, to save one, to lay several out in a grid, or to check that
 * the screen never goes dark. Pictures are bitmaps of four bytes a pixel, row after row. TakeArea
 * chooses a rectangle and vouches that it lies in the window; Paste relies on that, as it checks
 * no bounds while it copies or shrinks. The frame.* values build a frame of their own each time
 * they are read.
 */
#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/ui/Text.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Value.h"

namespace {

constexpr int k_Channels = 4;
/// A strip is shrunk until it is about this wide.
constexpr int k_StripWidth = 2200;
// The most pictures in one row; further ones wrap to the next.
constexpr int k_StripColumns = 6;

/// A rectangle of a picture, in its pixels.
struct Area {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
};

Area TakeArea(Arguments& arguments) {
    const glm::ivec2 whole = View::pixelSize();
    if (!arguments.Accept("crop")) return {.size = whole};
    // Braces make the two numbers be taken from left to right; as arguments in parentheses, their
    // order would be open.
    const glm::ivec2 corner{arguments.TakeNumber("a left edge"), arguments.TakeNumber("a top edge")};
    const glm::ivec2 size{arguments.TakeCount("a width"), arguments.TakeCount("a height")};
    // The first test catches a negative edge, the second a far edge past the window. In a window
    // of 800 by 600, a crop at 700 that is 200 wide ends at 900 and fails; one that ends at
    // exactly 800 passes.
    if (glm::min(corner, 0) != glm::ivec2(0) || glm::max(corner + size, whole) != whole) {
        Fail("the crop reaches outside the window");
    }
    return {corner, size};
}

Bitmap Blank(glm::ivec2 size) {
    // Every byte starts at zero, so cells of a grid that get no picture stay that way. The size_t
    // comes first to keep the whole product out of int.
    return {size.x, size.y, std::vector<std::uint8_t>(std::size_t{k_Channels} * size.x * size.y)};
}

std::size_t OffsetOf(const Bitmap& bitmap, glm::ivec2 pixel) {
    // Pixel (3, 2) of a picture 100 wide starts at byte (2 * 100 + 3) * 4 = 812.
    return (static_cast<std::size_t>(pixel.y) * bitmap.width + pixel.x) * k_Channels;
}

/// Each pixel of the copy is the mean of `shrink` by `shrink` pixels of the source.
void Paste(const Bitmap& source, const Area& area, int shrink, Bitmap& target, glm::ivec2 corner) {
    // The division drops what does not fill a block: 10 pixels shrunk by 3 give 3, and the last
    // source pixel goes unused.
    for (int y = 0; y < area.size.y / shrink; ++y) {
        for (int x = 0; x < area.size.x / shrink; ++x) {
            std::array<int, k_Channels> sums{};
            for (int part = 0; part < shrink * shrink; ++part) {
                // Walks the block row by row from a single counter: with a shrink of 3, part 5 is
                // column 2 of row 1.
                const glm::ivec2 pixel{area.corner.x + x * shrink + part % shrink,
                                       area.corner.y + y * shrink + part / shrink};
                const std::uint8_t* channels = &source.pixels[OffsetOf(source, pixel)];
                for (int channel = 0; channel < k_Channels; ++channel) sums[channel] += channels[channel];
            }
            std::ranges::transform(sums, &target.pixels[OffsetOf(target, {corner.x + x, corner.y + y})],
                                   [shrink](int sum) { return static_cast<std::uint8_t>(sum / (shrink * shrink)); });
        }
    }
}

Bitmap Cropped(Bitmap picture, const Area& area) {
    if (area.size == glm::ivec2(picture.width, picture.height)) return picture;
    Bitmap part = Blank(area.size);
    Paste(picture, area, 1, part, {0, 0});
    return part;
}

void Shot(Playthrough& play, Arguments& arguments) {
    const std::string name = arguments.TakeText("a file name");
    play.SavePicture(Cropped(play.TakePicture(), TakeArea(arguments)), name);
    // Texts that do not fit are only printed: the command still succeeds and the picture is
    // already saved.
    for (const std::string& fault : Text::FindFaults()) fmt::print("warning: {}\n", fault);
}

void Strip(Playthrough& play, Arguments& arguments) {
    const std::string name = arguments.TakeText("a file name");
    const int frames = arguments.TakeCount("a number of pictures");
    arguments.Require("every");
    const double period = arguments.TakeSeconds();
    const Area area = TakeArea(arguments);

    const int columns = std::min(frames, k_StripColumns);
    // Rounded up, so it is at least 1 and a small area is never enlarged. Six pictures 800 wide
    // make 4800, which shrinks by 3 into cells 266 wide and a strip of 1596.
    const int shrink = (area.size.x * columns + k_StripWidth - 1) / k_StripWidth;
    const glm::ivec2 cell = area.size / shrink;
    // The rows are rounded up too: 8 pictures in 6 columns need 2 rows, and the last one lands in
    // column 1 of row 1, counting from 0.
    Bitmap strip = Blank(cell * glm::ivec2(columns, (frames + columns - 1) / columns));
    for (int frame = 0; frame < frames; ++frame) {
        if (frame > 0) play.RunSeconds(period);
        Paste(play.TakePicture(), area, shrink, strip, cell * glm::ivec2(frame % columns, frame / columns));
    }
    play.SavePicture(strip, name);
}

/// The mean brightness of a picture, 0 to 255.
double Brightness(const Bitmap& picture) {
    double sum = 0;
    for (std::size_t pixel = 0; pixel + 2 < picture.pixels.size(); pixel += k_Channels) {
        // The Rec. 709 weights for red, green and blue, applied to the stored bytes as they are.
        // They add up to 1, so pure white gives 255.
        sum += 0.2126 * picture.pixels[pixel] + 0.7152 * picture.pixels[pixel + 1] + 0.0722 * picture.pixels[pixel + 2];
    }
    // The floor of 1 keeps an empty picture from dividing by zero; it counts as black.
    return sum / std::max<std::size_t>(picture.pixels.size() / k_Channels, 1);
}

/// A picture darker than this reads as a black screen, whatever is drawn in it.
constexpr double k_DarkestLit = 16;

void StaysLit(Playthrough& play, Arguments& arguments) {
    arguments.Require("for");
    const double seconds = arguments.TakeSeconds();
    double darkest = 255;
    // Looks after each tenth of a second, so 0.25 s takes three pictures. The whole time is played
    // before the verdict, and the darkest value is printed either way.
    for (double played = 0; played < seconds; played += 0.1) {
        play.RunSeconds(0.1);
        darkest = std::min(darkest, Brightness(play.TakePicture()));
    }
    fmt::print("darkest picture: {:.0f} of 255\n", darkest);
    if (darkest < k_DarkestLit) Fail("the screen went dark: {:.0f} of 255, under {:.0f}", darkest, k_DarkestLit);
}

const Command k_Shot("shot", "FILE [crop X Y WIDTH HEIGHT]", "Saves a picture, and warns of texts that do not fit.",
                     &Shot);
const Command k_Strip("strip", "FILE COUNT every TIME [crop X Y WIDTH HEIGHT]",
                      "Lets the game run and saves several pictures side by side, for judging motion.", &Strip);

const Command k_StaysLit("lit", "for TIME",
                         "Lets the game run, and fails if the screen goes nearly black at any tenth of a second.",
                         &StaysLit);

const Value k_DrawCalls("frame.drawCalls", [] { return Renderer().BuildFrame().batches().size(); });
// Each quad has four vertices.
const Value k_Quads("frame.quads", [] { return Renderer().BuildFrame().vertices().size() / 4; });

}  // namespace
