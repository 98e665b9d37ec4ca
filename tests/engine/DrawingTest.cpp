// Drawing, judged by the pixels of real offscreen frames.
#include <ranges>
#include <thread>

#include "EngineTest.h"
#include "engine/assets/TextureCache.h"
#include "engine/effects/MotionStreak.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Skeleton.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/Label.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"

namespace fennimore {

// GoogleTest finds this by the namespace of Color, so it must stay outside the unnamed one below.
// Color{128, 0, 0, 255} is printed as #800000ff.
void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

namespace {

// draw() keeps the pixels of one frame, and at() and inkOf() read that copy. A test must draw
// again after it changes the scene, or it judges the old picture.
struct DrawingTest : EngineTest {
    void draw() {
        // Opened by the first draw, so tests that only compose a frame do without a window.
        if (!window) window.emplace(Window::Kind::Offscreen, "test");
        engine.draw(640, 1136);
        frame = Renderer::readPixels(640, 1136);
    }
    // The rows of an image run downwards and the scene's y runs upwards: y = 0 is row 1135.
    Color at(int x, int y) const { return frame.at(x, 1135 - y); }

    /// The box around the pixels of exactly this colour.
    Rect inkOf(Color color) const {
        // Starts out as no box at all; an empty one at the origin would pull every union down to
        // (0, 0). Each pixel counts as 1 x 1, so pixels 80 to 119 give the edges 80 and 120.
        // Blended edges are not of the exact colour and are left out.
        std::optional<Rect> box;
        for (int y = 0; y < 1136; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (const Rect pixel = Rect::at({x, y}, {1, 1}); at(x, y) == color)
                    box = box.value_or(pixel).united(pixel);
            }
        }
        return box.value_or(Rect{});
    }

    /// 40 x 40; the upper half red, the lower half clear.
    void writeHalfPicture() {
        Image image{40, 40, std::vector<Color>(1600, Color{0, 0, 0, 0})};
        // 800 pixels are the first 20 rows of 40, which are the upper ones.
        std::fill_n(image.pixels.begin(), 800, kRed);
        image.savePng(folder / "half.png");
    }

    Image frame;
};

TEST_F(DrawingTest, OrderFollowsZThenArrivalAndGlobalZOverridesBoth) {
    Sprite* parent = square(scene(), {100, 100}, kRed);
    // A child is placed from its parent's lower left corner, here (50, 50), so its centre is at
    // (140, 100). It reaches from 90 to 190 and the parent ends at 150: at 140 the parent covers
    // it, at 160 it shows.
    square(*parent, {90, 50}, kGreen, -1);
    square(scene(), {300, 100}, kRed);
    square(scene(), {300, 100}, kBlue);
    // The global order of 1 puts this above the later square, despite local orders of -9 and 9.
    square(scene(), {500, 100}, kGreen, -9)->setGlobalZOrder(1);
    square(scene(), {500, 100}, kRed, 9);
    draw();
    EXPECT_EQ(at(140, 100), kRed);
    EXPECT_EQ(at(160, 100), kGreen);
    EXPECT_EQ(at(300, 100), kBlue);
    EXPECT_EQ(at(500, 100), kGreen);
}

TEST_F(DrawingTest, OpacityAndTintStayWithTheirNode) {
    Sprite* parent = square(scene(), {100, 100}, kRed);
    parent->setOpacity(128);
    square(*parent, {200, 50});
    draw();
    // Red at 128 of 255 over black. The child inherits neither the red nor the opacity.
    EXPECT_EQ(at(100, 100), (Color{128, 0, 0}));
    EXPECT_EQ(at(250, 100), kWhite);
}

TEST_F(DrawingTest, BatchingNeverChangesWhatLiesOnTop) {
    const std::array pictures{plainPicture({50, 50}), plainPicture({50, 50})};
    for (int i = 0; i < 20; ++i) {
        auto* sprite = scene().add<Sprite>(pictures[i % 2]);
        // 55 apart and 50 high, so no two overlap and the sprites may be grouped by texture. Drawn
        // strictly in turn, the alternating textures would need 20 batches.
        sprite->setPosition({100, 50 + 55 * i});
        sprite->setColor(i % 2 ? kRed : kGreen);
    }
    const size_t apart = engine.compose().batches().size();
    // Lies on the red sprite of i = 1, at 50 + 55 = 105, but uses the texture of the even ones.
    // Grouped with those it would be drawn too early and end up beneath.
    scene().add<Sprite>(pictures[0])->setPosition({100, 105});
    draw();
    EXPECT_LT(apart, 12u);
    EXPECT_EQ(at(100, 105), kWhite);
    EXPECT_EQ(at(100, 215), kRed);
}

// Crowded squares from three textures, those of one plain, the others tinted: wherever they pile up,
// the last drawn shows.
TEST_F(DrawingTest, CrowdedPicturesFromSeveralTexturesKeepTheirOrder) {
    Image white{40, 40, std::vector<Color>(1600, kWhite)};
    white.savePng(folder / "white.png");
    const std::array pictures{plainPicture({40, 40}), filePicture("white.png"), plainPicture({40, 40})};
    constexpr std::array kTints{kRed, kGreen, kBlue, Color{255, 255, 0}};
    std::vector<std::pair<Rect, Color>> drawn;
    for (int i = 0; i < 300; ++i) {
        // Scatters the centres without chance, so a failure can be repeated: i = 17 gives 40 + 629
        // % 560 = 109 and 40 + 1037 % 1000 = 77.
        const Vec2 centre{static_cast<float>(40 + i * 37 % 560), static_cast<float>(40 + i * 61 % 1000)};
        // Every third sprite, the one from the file, stays white and so needs no tint; that is
        // what the check for an untinted batch relies on.
        const Color color = i % 3 == 1 ? kWhite : kTints[i % kTints.size()];
        Sprite* sprite = scene().add<Sprite>(pictures[i % 3]);
        sprite->setPosition(centre);
        sprite->setColor(color);
        drawn.emplace_back(Rect::at(centre - Vec2{20, 20}, {40, 40}), color);
    }
    const auto& batches = engine.compose().batches();
    EXPECT_LT(batches.size(), 100u);
    EXPECT_TRUE(std::ranges::any_of(batches, [](const auto& batch) { return !batch.tinted; }));
    draw();
    for (int y = 15; y < 1065; y += 7) {
        for (int x = 15; x < 625; x += 7) {
            // The middle of the pixel. The squares have whole numbers for edges, so no sample
            // falls on one.
            const Vec2 pixel{x + 0.5f, y + 0.5f};
            // Searched from the last drawn to the first, so the first hit is the one on top. Where
            // there is none, the background must be black.
            const auto top = std::ranges::find_if(drawn | std::views::reverse, [pixel](const auto& square) {
                return square.first.contains(pixel);
            });
            ASSERT_EQ(at(x, y), top == drawn.rend() ? kBlack : top->second) << x << ", " << y;
        }
    }
}

TEST_F(DrawingTest, WhatIsOffScreenOrBehindOpaquePicturesIsNotDrawn) {
    // 100 wide, so it ends at -10 and is wholly off the screen; only the next square is left to
    // draw.
    square(scene(), {-60, 100});
    square(scene(), {100, 500});
    EXPECT_EQ(engine.compose().quads().size(), 1u);
    // Two backgrounds, one window height of 1136 apart, which cover the window between them. The
    // square lies behind them and drops out, leaving 2 quads and not 3.
    for (const int y : {100, 1236})
        scene().add<Sprite>(filePicture("PlayArea1_IpadBg.png"))->setPosition({320, y});
    EXPECT_EQ(engine.compose().quads().size(), 2u);
    EXPECT_TRUE(engine.compose().coversWindow());
}

TEST_F(DrawingTest, PicturesStandUprightTurnClockwiseAndSurviveTheCache) {
    writeHalfPicture();
    auto* sprite = scene().add<Sprite>(filePicture("half.png"));
    sprite->setPosition({100, 100});
    // The sprite still holds its picture, so emptying the cache must not take it off the screen.
    textures().clear();
    draw();
    EXPECT_EQ(inkOf(kRed), (Rect{80, 100, 120, 120}));
    sprite->setRotation(90);
    draw();
    // A quarter turn clockwise brings the red upper half to the right, so the upper left, red
    // before, is now black.
    EXPECT_EQ(at(110, 90), kRed);
    EXPECT_EQ(at(90, 110), kBlack);
}

// Larger than one frame's share of uploading, so that it goes to the GPU in two parts at least.
TEST_F(DrawingTest, APictureUploadedInBandsIsWholeWhenFirstDrawn) {
    Image image{1200, 1200, std::vector<Color>(size_t{1200} * 1200, kBlue)};
    std::fill_n(image.pixels.begin(), 1200 * 600, kRed);  // the upper half
    image.savePng(folder / "large.png");
    // Opens the window, before anything is there to be uploaded.
    draw();
    const Picture picture = filePicture("large.png");
    while (!picture->texture->decodeAhead()) std::this_thread::yield();
    // The picture is decoded but not in the scene yet, so this frame uploads its share and no
    // more.
    draw();
    ASSERT_FALSE(picture->texture->isUploaded());
    // Now it is needed at once, and the rest must be uploaded within this frame. It reaches beyond
    // the window on all sides, with its middle at 568, where red meets blue.
    scene().add<Sprite>(picture)->setPosition({320, 568});
    draw();
    EXPECT_TRUE(picture->texture->isUploaded());
    EXPECT_EQ(at(320, 1135), kRed);
    EXPECT_EQ(at(320, 0), kBlue);
    EXPECT_EQ(inkOf(kBlue), (Rect{0, 0, 640, 568}));
}

// As one stage's sheet stands in for another's: the room on the GPU is made once, and the picture that
// takes it over shows nothing of the one before, which is decoded anew when it is next drawn.
TEST_F(DrawingTest, APictureTakesOverTheRoomOfOneAlikeAndShowsNoneOfIt) {
    for (const auto& [file, color] : {std::pair{"red.png", kRed}, {"blue.png", kBlue}})
        Image{1200, 1200, std::vector<Color>(size_t{1200} * 1200, color)}.savePng(folder / file);
    writeHalfPicture();
    draw();
    const Picture red = filePicture("red.png");
    auto* sprite = scene().add<Sprite>(red);
    sprite->setPosition({320, 568});
    draw();
    // Makes sure that red has its room on the GPU before that is given away.
    ASSERT_EQ(inkOf(kRed), kWindowRect);

    const Picture blue = filePicture("blue.png");
    // At 40 x 40 this is not alike, so it is refused and red keeps its room for the next line.
    EXPECT_FALSE(filePicture("half.png")->texture->takeStorageOf(*red->texture));
    ASSERT_TRUE(blue->texture->takeStorageOf(*red->texture));
    EXPECT_TRUE(red->texture->needsStorage());
    EXPECT_FALSE(blue->texture->needsStorage());
    // Having room is not having pixels: the texture still holds none of blue until the draw below.
    // Any red left over would make the blue box smaller or break it.
    EXPECT_FALSE(blue->texture->isUploaded());
    sprite->setPicture(blue);
    draw();
    EXPECT_TRUE(blue->texture->isUploaded());
    EXPECT_EQ(inkOf(kBlue), kWindowRect);
    sprite->setPicture(red);
    draw();
    EXPECT_EQ(inkOf(kRed), kWindowRect);
}

// The backdrops of the screens that the player goes back and forth between, but not without end; and
// those that the next screen opens with, whatever else comes and goes.
TEST_F(DrawingTest, TheLastLargePicturesLetGoOutliveAClearedCache) {
    writeHalfPicture();
    const Image large{1024, 1024, std::vector<Color>(size_t{1024} * 1024, kRed)};  // 4 MB
    // Weak, so that the test can see which pictures are let go without keeping them alive itself.
    std::vector<std::weak_ptr<const PictureData>> backdrops;
    for (int i = 0; i < 8; ++i) {
        large.savePng(folder / fmt::format("large{}.png", i));
        backdrops.push_back(filePicture(fmt::format("large{}.png", i)));
    }
    textures().keepReady({"large0.png"});
    const std::weak_ptr<const PictureData> small = filePicture("half.png");
    textures().clear();
    EXPECT_TRUE(small.expired());
    // large0 is kept by name and the six latest, 2 to 7, by their age, so 1 is the one that goes.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(backdrops[i].expired(), i == 1) << i;
    EXPECT_EQ(filePicture("large7.png"), backdrops[7].lock());

    // Named no more, it is let go as the others are, the latest of them.
    textures().keepReady({});
    textures().clear();
    // large0 now counts among the six as the latest, beside 3 to 7, which pushes out 2.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(backdrops[i].expired(), i == 1 || i == 2) << i;
}

TEST_F(DrawingTest, BarsFillAndListsClip) {
    auto* bar = scene().add<ProgressBar>(plainPicture({100, 200}), ProgressBar::Fill::Upwards);
    bar->setPosition({100, 200});
    bar->run(progressTo(0.1f, 25));
    auto* list = scene().add<ScrollView>(Size{100, 100}, Size{100, 100});
    list->setPosition({300, 300});
    square(list->inner(), {100, 0}, kGreen);
    // Six frames are the 0.1 seconds that the bar takes to reach 25 percent: 50 of its 200, from y
    // = 100 to 150.
    frames(6);
    draw();
    EXPECT_EQ(inkOf(kWhite), (Rect{50, 100, 150, 150}));
    // The square reaches from 350 to 450 across and from 250 to 350 upwards; the list, from 300 to
    // 400 both ways, cuts off the rest.
    EXPECT_EQ(inkOf(kGreen), (Rect{350, 300, 400, 350}));
}

TEST_F(DrawingTest, AnInvertedClipCutsOnlyWhereTheStencilIsSolid) {
    writeHalfPicture();
    auto* clip = scene().add<ClippingNode>(filePicture("half.png"), 0.2f, ClippingNode::Shows::Outside);
    clip->stencil().setPosition({100, 100});
    // The stencil is not seen itself but must still cut: what counts is how solid its picture is,
    // not the node's opacity.
    clip->stencil().setOpacity(0);
    square(*clip, {100, 100}, kBlue);
    square(scene(), {110, 110}, kGreen, 0, 4);
    draw();
    // This point is in the red half of the stencil and so cut out of the blue; (90, 90) is in the
    // clear half and stays.
    EXPECT_EQ(at(90, 110), kBlack);
    EXPECT_EQ(at(90, 90), kBlue);
    EXPECT_EQ(at(110, 110), kGreen) << "the mask ends with its node";
}

TEST_F(DrawingTest, TextShrinksIntoItsBoxWithOutlineAndShadowAround) {
    auto* label = scene().add<Label>("Höchstgeschwindigkeit ГОНКА", fonts().file("ARLRDBD.ttf"), 100);
    label->setPosition({320, 500});
    label->fit({400, 120});
    label->setOutline(kRed, 3);
    label->setShadow(kBlue, {0, -6});
    draw();
    const Rect ink = inkOf(kWhite);
    EXPECT_TRUE(label->boundingBox().contains(ink));
    // The text must be shrunk to fit a width of 400, but not much further than needed.
    EXPECT_GT(ink.width(), 340);
    EXPECT_NEAR(ink.centre().x, 320, 4);
    EXPECT_NEAR(ink.centre().y, 500, 5);
    // At least one pixel of outline on each side of the letters.
    EXPECT_TRUE(inkOf(kRed).contains(ink.grown(1)));
    EXPECT_LT(inkOf(kBlue).bottom, inkOf(kRed).bottom);
    EXPECT_EQ(log.count("missing"), 0);
}

TEST_F(DrawingTest, LinesBreakAtBlanksAndBadTextIsHarmless) {
    Font& font = fonts().file("ARLRDBD.ttf");
    const auto layout = TextLayout::wrapped(font, U"one two three\nfour", 20, 100);
    ASSERT_EQ(layout.lines.size(), 3u);
    // The blank where the line breaks belongs to neither line.
    EXPECT_EQ(layout.lines[0].text, U"one two");
    // The byte ff can begin no character, and e2 82 is the start of one cut short; each becomes
    // one replacement mark.
    EXPECT_EQ(decodeUtf8("a\xff\xe2\x82"), U"a\ufffd\ufffd");
    // The same character twice, but reported once.
    Label("车车", font, 20).width();
    EXPECT_EQ(log.count("missing glyph"), 1);
}

TEST_F(DrawingTest, ParticlesStayBehindTheirEmitterAndTakeItAwayWhenDone) {
    writeHalfPicture();
    folder.write(
        "puff.plist",
        "<plist><dict><key>picture</key><string>half.png</string><key>burst</key><integer>3</integer>"
        "<key>startSize</key><real>40</real></dict></plist>");
    auto* puff = scene().add<ParticleSystem>("puff.plist");
    puff->setPosition({100, 100});
    puff->removeWhenFinished();
    frames(1);
    // The emitter moves off after the burst. The particles must stay at (100, 100), where the
    // upper half of the picture shows red at 110.
    puff->setPosition({400, 400});
    draw();
    EXPECT_EQ(at(100, 110), kRed);
    // 63 frames in all, a little over a second, by which time the last particle is gone and the
    // emitter with it.
    frames(62);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(DrawingTest, AStreakFadesAlongTheWayItCame) {
    auto* streak = scene().add<MotionStreak>(0.25f, 0, 20, plainPicture({4, 4}));
    streak->setPosition({0, 100});
    streak->run(moveBy(1, {600, 0}));
    // Half a second at 600 a second brings the head to x = 300. The tail lives for 0.25 seconds,
    // or 150 points, so nothing is left at 140. With a width of 20 around y = 100, 105 is inside
    // and 115 outside.
    frames(30);
    draw();
    EXPECT_GT(at(290, 105).r, at(200, 105).r);
    EXPECT_GT(at(200, 105).r, 0);
    EXPECT_EQ(at(140, 105), kBlack);
    EXPECT_EQ(at(290, 115), kBlack);
}

// The hand is 100 from the root, so turning the root by 90 degrees carries the glove from the
// right to straight above.
constexpr std::string_view kArm = R"({"bounds": [-10, 0, 20, 50],
    "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 100}],
    "slots": [{"name": "glove", "bone": "hand", "region": "red"}],
    "animations": [{"name": "raise", "duration": 0.5, "bones": {"root": {"rotate": [[0, 0], [0.5, 90]]}}},
                   {"name": "vanish", "duration": 1, "slots": {"glove": [[0.5, ""]]}}]})";

TEST_F(DrawingTest, ASkeletonPlaysItsQueueThroughItsBones) {
    writeHalfPicture();
    folder.write("arm.atlas", "half.png\nred 0 0 40 16\n");
    folder.write("arm.json", kArm);
    auto* arm = scene().add<Skeleton>("arm.json", "arm.atlas");
    arm->setPosition({300, 300});
    arm->addAnimation(1, "raise", false);
    arm->addAnimation(1, "vanish", false);
    // 29 of the 30 frames that "raise" lasts: the root stands at 87 degrees and the hand at about
    // (305, 400).
    frames(29);
    draw();
    EXPECT_EQ(at(300, 400), kRed);
    // The bounds do not turn with the bones; turned by 87 degrees they would miss this point.
    EXPECT_TRUE(arm->contains({{305, 340}}));
    // 69 frames are 1.15 seconds. "vanish" began at 0.5 and changes the glove halfway, at 1.0, but
    // is not yet over.
    frames(40);
    draw();
    EXPECT_EQ(arm->currentAnimation(1), "vanish");
    EXPECT_TRUE(inkOf(kRed).empty());
}

TEST_F(DrawingTest, MissingAssetsAreLoggedOnceAndStandAsPlaceholders) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(scene().add<Sprite>(framePicture("no frame.png"))->width(), 0);
        scene().add<Sprite>(filePicture("no file.png"));
        scene().add<ParticleSystem>("no.plist");
        scene().add<Skeleton>("no.json", "no.atlas");
        scene().add<Label>("text", fonts().file("no.ttf"), 20);
        // Makes the second round look for the pictures again, and still nothing may be logged
        // twice.
        textures().clear();
    }
    frames(2);
    draw();
    for (const auto* name : {"no frame.png", "no file.png", "no.plist", "no.json", "no.ttf"})
        EXPECT_EQ(log.count(name), 1) << name;
}

TEST_F(DrawingTest, DamagedFilesAreErrorsThatNameThem) {
    writeHalfPicture();
    const std::string png = folder.read("half.png");
    folder.write("arm.atlas", "half.png\nred 0 0 40 16\n");
    folder.write("wide.atlas", "half.png\nred 0 0 400 16\n");
    folder.write("arm.json", kArm);
    folder.write("cut.png", png.substr(0, png.size() / 2));
    // Skips the four letters and the two bytes of the zlib header, then spoils the packed data
    // behind them without changing the file's length.
    folder.write("noise.png", std::string(png).replace(png.find("IDAT") + 6, 8, "garbage!"));
    folder.write("cut.json", kArm.substr(0, 100));
    // Swaps 16 characters for 16 and makes the hand its own parent, so that following the parents
    // would go round for ever.
    folder.write("orphan.json",
                 std::string(kArm).replace(kArm.find(R"("parent": "root")"), 16, R"("parent": "hand")"));
    // Nested deeply enough to exhaust the stack of a parser that recurses without a limit.
    folder.write("deep.json", std::string(100000, '['));
    folder.write("cut.plist", "<plist><dict><key>picture</key>");
    folder.write("bad.ttf", "no font");

    for (const auto* file : {"cut.png", "noise.png"}) scene().add<Sprite>(filePicture(file));
    for (const auto* file : {"cut.json", "orphan.json", "deep.json"})
        scene().add<Skeleton>(file, "arm.atlas");
    // The skeleton itself is sound here; its atlas names a region 400 wide in a picture of 40.
    scene().add<Skeleton>("arm.json", "wide.atlas");
    scene().add<ParticleSystem>("cut.plist");
    scene().add<Label>("text", fonts().file("bad.ttf"), 20);
    EXPECT_FALSE(spriteFrames().addSheet("DuvessaPack-0.plist")) << "the engine has not been given the key";
    frames(2);
    draw();
    for (const auto* file : {"cut.png", "noise.png", "cut.json", "orphan.json", "deep.json", "wide.atlas",
                             "cut.plist", "bad.ttf", "DuvessaPack-0.tex"}) {
        // The colon ties the count to messages that begin with the file's name, one for each file.
        EXPECT_EQ(log.count(fmt::format("{}: ", file)), 1) << file;
    }
}

}  // namespace
}  // namespace fennimore
