/*
 * Draws small scenes into memory and checks single pixels or the set of colors that come out. The
 * renderer belongs to a headless host; a test hands it quads through Capture and reads the pixels
 * it returns. Text goes the same way, since Typeset gives a texture that is measured or drawn as a
 * quad. A file that fails during drawing does not throw out of Capture; the test fetches the
 * message afterwards with TakeFailure.
 */
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Errors.h"
#include "Host/AssetFolders.h"
#include "Host/Headless/HeadlessHost.h"
#include "Support/PipeWatch.h"
#include "Support/TemporaryFolder.h"

namespace {

using Rgb = std::array<int, 3>;

constexpr Size kTarget(64, 64);
constexpr Rect kEverywhere{0, 0, 64, 64};
constexpr Rgb kNothing{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// Pixels are four bytes each, row after row; the fourth byte, alpha, is left out of the
// comparison.
Rgb At(const Pixels& image, int x, int y) {
    const std::uint8_t* pixel = &image.bytes.at(4 * static_cast<std::size_t>(y * image.size.x + x));
    return {pixel[0], pixel[1], pixel[2]};
}

// The index runs on past the first row, so row 0 reaches the whole image: at width 64, index 65 is
// pixel (1, 1). The set sorts by red first, so its first color has the lowest red.
std::set<Rgb> ColorsOf(const Pixels& image) {
    std::set<Rgb> colors;
    for (int index = 0; index < image.size.x * image.size.y; ++index) colors.insert(At(image, index, 0));
    return colors;
}

// The clip is the 64 by 64 target, so a test with a larger screen must widen it.
Quad Covering(const Rect& area, const Texture* texture, Color tint = kWhite) {
    return {.texture = texture, .center = area.Center(), .size = area.Extent(), .tint = tint, .clip = kEverywhere};
}

class Drawing : public testing::Test {
protected:
    Pixels Capture(const std::vector<Quad>& quads) { return renderer.Capture(quads, kTarget); }

    // The order matters: the renderer comes from the host and the texture from the renderer, and
    // they are destroyed in reverse.
    HeadlessHost host{{.size = kTarget}};
    Renderer& renderer = host.GetPorts().renderer;
    std::unique_ptr<Texture> redOverBlue = renderer.CreateTexture({{1, 2}, {255, 0, 0, 255, 0, 0, 255, 255}});
};

TEST_F(Drawing, TurnsClockwiseMirrorsAndClips) {
    Quad quad = Covering({16, 16, 32, 32}, redOverBlue.get());
    // The quad spans 16 to 48, so row 17 is just inside its top edge.
    EXPECT_EQ(At(Capture({quad}), 32, 17), kRed);
    quad.size.y = -32;
    EXPECT_EQ(At(Capture({quad}), 32, 17), kBlue);
    quad.size.y = 32;
    quad.rotation = 90;
    EXPECT_EQ(At(Capture({quad}), 46, 32), kRed);

    quad.rotation = 45;
    quad.clip = {0, 0, 64, 40};
    const Pixels turned = Capture({quad});
    // The red half now points up and to the right. The clip ends before row 40, so of two
    // neighbors inside the turned quad only the one in row 39 is drawn. (17, 17) was inside before
    // the turn, but now lies about 21 from the center along an axis where the quad reaches only
    // 16.
    EXPECT_EQ(At(turned, 41, 23), kRed);
    EXPECT_EQ(At(turned, 20, 39), kBlue);
    EXPECT_EQ(At(turned, 20, 40), kNothing);
    EXPECT_EQ(At(turned, 17, 17), kNothing);
}

TEST_F(Drawing, TintsBlendsAndAdds) {
    const Quad ground = Covering(kEverywhere, nullptr, {0.8f, 0.4f, 0, 1});
    Quad top = Covering(kEverywhere, redOverBlue.get(), {1, 1, 0.5f, 0.5f});
    // The ground is 204, 102, 0. Half covering it leaves about 102, 51, 0, and the blue, halved by
    // the tint and again by alpha, adds about 64. The 101 comes from rounding to bytes.
    EXPECT_EQ(At(Capture({ground, top}), 0, 63), (Rgb{101, 51, 64}));
    top.blend = Blend::Additive;
    top.tint = kWhite;
    // Red would be 204 + 255 and must stop at 255 instead of wrapping around.
    EXPECT_EQ(At(Capture({ground, top}), 0, 0), (Rgb{255, 102, 0}));
}

TEST_F(Drawing, TransparentPixelsLeaveNoDarkFringe) {
    const auto fading = renderer.CreateTexture({{2, 1}, {255, 255, 255, 255, 0, 0, 0, 0}});
    Quad quad = Covering(kEverywhere, fading.get());
    quad.rotation = 20;
    // Many shades show that the fade was really drawn; without them the next check could pass on
    // nothing.
    EXPECT_GT(ColorsOf(Capture({quad})).size(), 100U);
    // White fading over white must stay white. If the hidden black of the transparent pixel were
    // mixed in unweighted, the halfway point would be gray 128 at half alpha, giving about 191
    // here.
    EXPECT_GE(ColorsOf(Capture({Covering(kEverywhere, nullptr), quad})).begin()->front(), 254);
}

TEST_F(Drawing, AbuttingPiecesNeitherOverlapNorGape) {
    const auto white = renderer.CreateTexture({{1, 1}, {255, 255, 255, 255}});
    for (const float side : {6.5f, 7.3f, 10.1f}) {
        std::vector<Quad> tiles;
        // The fractional start and side put the seams between pixel centers. Half transparent
        // white on black gives 128 once; a pixel covered twice would be about 192, and one left
        // out 0.
        for (float y = -0.5f; y < 64; y += side) {
            for (float x = -0.2f; x < 64; x += side) {
                tiles.push_back(Covering({x, y, side, side}, white.get(), {1, 1, 1, 0.5f}));
            }
        }
        EXPECT_THAT(ColorsOf(Capture(tiles)), testing::ElementsAre(Rgb{128, 128, 128})) << side;
    }
}

// Its first frame is filtered in bands on several threads; later ones are copied from what was kept.
TEST_F(Drawing, AStillPictureLooksTheSameInEveryFrame) {
    const Size screen(600, 601);
    const auto picture = renderer.OpenPicture(BakedAssetFolder() / "pictures/ui/app-icon");
    std::vector quads{Covering({-9, -5, 650, 620}, picture.get()), Covering({20, 90, 351, 133}, picture.get())};
    quads[0].clip = quads[1].clip = Rect::Between({0, 0}, screen);
    quads[1].rotation = 33;
    const Pixels first = renderer.Capture(quads, screen);
    // These frames let the renderer reuse what it kept, so that the second capture is compared
    // with a picture that was not freshly filtered.
    for (int frame = 0; frame < 5; ++frame) renderer.Present(quads);
    EXPECT_NE(At(first, 300, 300), kNothing);
    EXPECT_TRUE(renderer.Capture(quads, screen).bytes == first.bytes);
    EXPECT_THROW(renderer.OpenPicture(BakedAssetFolder() / "pictures/missing"), IoError);
}

// The smaller versions of a picture, and a font, are read only when a text or a small picture needs them. A pipe there
// must neither hang the drawing nor pass unsaid.
TEST_F(Drawing, AFileThatIsReadAtDrawingAndIsNoPlainFileIsNamedAsAFailure) {
    const TemporaryFolder folder;
    for (const char* file : {"app-icon.png", "app-icon.half.png", "app-icon.quarter.png"})
        std::filesystem::copy(BakedAssetFolder() / "pictures/ui" / file, folder.Path() / file);
    std::filesystem::remove(folder.Path() / "app-icon.half.png");
    // Opening a pipe to read normally blocks until somebody opens it to write, and nobody does
    // here.
    ASSERT_EQ(mkfifo((folder.Path() / "app-icon.half.png").c_str(), 0600), 0);
    const PipeWatch pictureWatch(folder.Path() / "app-icon.half.png", PipeWatch::End::Reading, std::chrono::seconds(5));
    const auto picture = renderer.OpenPicture(folder.Path() / "app-icon");
    const Size size = picture->GetSize();
    // A little under half the full size, so that the drawing asks for the half version. Opening
    // the picture above must succeed without touching that file.
    const Quad small = Covering({0, 0, size.x / 2.f - 8, size.y / 2.f - 8}, picture.get());
    renderer.Capture({&small, 1}, kTarget);
    EXPECT_THAT(renderer.TakeFailure().value_or(""), testing::HasSubstr("app-icon.half.png is not a regular file"));
    EXPECT_FALSE(pictureWatch.HasFired()) << "The drawing waited at the picture";

    std::filesystem::copy(BakedAssetFolder() / "fonts", folder.Path() / "fonts");
    std::filesystem::remove(folder.Path() / "fonts/NotoSans-Regular.ttf");
    ASSERT_EQ(mkfifo((folder.Path() / "fonts/NotoSans-Regular.ttf").c_str(), 0600), 0);
    const PipeWatch fontWatch(folder.Path() / "fonts/NotoSans-Regular.ttf", PipeWatch::End::Reading,
                              std::chrono::seconds(5));
    renderer.SetFontFolder(folder.Path() / "fonts");
    // Unlike drawing, typesetting throws at once, and the same failure must still be there to
    // take.
    EXPECT_THROW(renderer.Typeset({"toys", kTarget, 20, 20, FontWeight::Regular}), IoError);
    EXPECT_THAT(renderer.TakeFailure().value_or(""), testing::HasSubstr("NotoSans-Regular.ttf is not a regular file"));
    EXPECT_FALSE(fontWatch.HasFired()) << "The typesetting waited at the font";
}

TEST_F(Drawing, SurvivesDegenerateQuads) {
    for (const float extreme : {0.f, 1e-30f, 1e30f, INFINITY, NAN}) {
        for (const float rotation : {0.f, 30.f, extreme}) {
            const Quad quad{redOverBlue.get(), {0, 0, 1, 1}, {9, 9}, {extreme, 8}, rotation, {}, {}, kEverywhere};
            // Nothing is compared: the test passes if no value, not even NaN, breaks the drawing.
            // Repeated frames also take the path that reuses earlier work.
            for (int frame = 0; frame < 4; ++frame) renderer.Present({&quad, 1});
        }
    }
}

class Typesetting : public Drawing {
protected:
    Size SizeOf(const TextBlock& block) { return renderer.Typeset(block).texture->GetSize(); }
    // Both font sizes are 20, so the text cannot shrink, and the box is wide enough that only line
    // breaks in the text start a new line.
    Size LineSize(const std::string& text) { return SizeOf({text, {900, 900}, 20, 20}); }
};

TEST_F(Typesetting, WrapsAtWordsThenShrinksThenOverflows) {
    const Size word = LineSize("toys");
    EXPECT_EQ(LineSize("toys\n\ntoys"), word * Size(1, 3));
    // The size could go down to 10, but the second word wraps first and both lines keep the full
    // size.
    EXPECT_EQ(SizeOf({"toys toys", {word.x + 5, 900}, 20, 10}), word * Size(1, 2));

    // The box is one line high, so wrapping does not help and the text must shrink until both
    // words share the line. The width then has to come close to the box, which rules out shrinking
    // too far.
    const TypesetText shrunk = renderer.Typeset({"toys toys", {word.x + 20, word.y}, 20, 8});
    EXPECT_TRUE(shrunk.fits);
    EXPECT_NEAR(shrunk.texture->GetSize().x, word.x + 16, 4);

    EXPECT_FALSE(renderer.Typeset({"toys toys", word, 20, 18}).fits);
    // There is height to spare, but without wrapping both words stay on one line, too wide even at
    // 18.
    EXPECT_FALSE(renderer.Typeset({"toys toys", {word.x, 900}, 20, 18, {}, {}, TextWrap::None}).fits);
    EXPECT_TRUE(renderer.Typeset({"", word, 20, 20}).fits);
}

TEST_F(Typesetting, AlignsShortLines) {
    for (const auto& [align, third] : {std::pair{TextAlign::Left, 0}, {TextAlign::Center, 1}, {TextAlign::Right, 2}}) {
        const auto text = renderer.Typeset({"I\nMMM", kTarget, 20, 20, FontWeight::Bold, align}).texture;
        const Pixels image = Capture({Covering(Rect::Between({0, 0}, text->GetSize()), text.get())});
        int ink = 0;
        while (At(image, ink, 15) == kNothing) ++ink;
        EXPECT_EQ(ink * 3 / text->GetSize().x, third);
    }
}

TEST_F(Typesetting, ShapesHindiAmongLatinAndKnowsWhatItLacks) {
    EXPECT_TRUE(renderer.Typeset({"बंदूक M4 चुनें 30\nTiếng Việt, Русский", kTarget, 20, 20}).hasAllGlyphs);
    // Missing characters are told by the flag, not by an exception.
    EXPECT_FALSE(renderer.Typeset({"玩具", kTarget, 20, 20}).hasAllGlyphs);
    // Shaped, these three characters are one letter.
    EXPECT_LT(LineSize("M4 क्ष").x, LineSize("M4 कष").x - 5);
}

}  // namespace
