/*
 * Compares the engine with the bare GL loop on one and the same picture. The scene is built twice,
 * once from a single sheet and once from several, and both copies live in one running scene where
 * only visibility chooses between them. Before anything is timed, each must match the bare loop
 * pixel for pixel. Then four ways of drawing are timed in turns, and their medians and 99th
 * percentiles are set beside those of the bare loop.
 */
#include "SameScene.h"

#include <GLES2/gl2.h>

#include <functional>

#include "Reference.h"
#include "Timings.h"
#include "driver/Driver.h"
#include "engine/assets/Picture.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"

namespace fennimore {
namespace {

// Every way of drawing is timed once in each of these rounds.
constexpr int kFrames = 600;
constexpr int kSheets = 4;
/// A sheet holds 2 x 2 frames of the sprites' size: small, as the reference's picture is, so that both
/// read their pixels from the cache.
constexpr int kFramesAcross = 2;

std::shared_ptr<Texture> greyTexture(int width, int height) {
    return std::make_shared<Texture>(
        Image{width, height, std::vector<Color>(static_cast<size_t>(width) * height, Reference::kGrey)});
}

Picture pictureOf(const std::shared_ptr<Texture>& texture, const Rect& pixels) {
    return std::make_shared<const PictureData>(PictureData{.name = "grey",
                                                           .texture = texture,
                                                           .region = texture->region(pixels),
                                                           .size = {pixels.width(), pixels.height()}});
}

/// The reference's scene. Its sprites take turns at the sheets, and overlap so much that they cannot all
/// be drawn sheet by sheet.
std::unique_ptr<Node> sameScene(int sheetCount) {
    auto root = std::make_unique<Layer>();
    const Picture backdrop = pictureOf(greyTexture(kWindow.width, kWindow.height), Rect::at({}, kWindow));
    for (int i = 0; i < Reference::kBackdrops; ++i)
        root->add<Sprite>(backdrop)->setPosition(kWindow.centre());

    constexpr int kSide = Reference::kSpriteSide;
    std::vector<std::shared_ptr<Texture>> sheets;
    sheets.reserve(sheetCount);
    for (int i = 0; i < sheetCount; ++i)
        sheets.push_back(greyTexture(kFramesAcross * kSide, kFramesAcross * kSide));
    for (int i = 0; i < Reference::kSprites; ++i) {
        // Sprites go through the sheets and the frames within a sheet together. With 4 sheets,
        // sprite 6 takes sheet 2 and frame 2, which is column 0 of row 1, at pixel (0, 48).
        const int frame = i % (kFramesAcross * kFramesAcross);
        const Rect pixels =
            Rect::at({frame % kFramesAcross * kSide, frame / kFramesAcross * kSide}, {kSide, kSide});
        // The reference gives the lower left corner while a sprite is placed by its centre, hence
        // the 24 points added each way.
        root->add<Sprite>(pictureOf(sheets[i % sheetCount], pixels))
            ->setPosition(Reference::cornerOf(i) + Vec2{kSide / 2.f, kSide / 2.f});
    }
    return root;
}

Image pixelsOf(const auto& draw) {
    draw();
    return Renderer::readPixels(static_cast<int>(kWindow.width), static_cast<int>(kWindow.height));
}

}  // namespace

void measureSameScene() {
    Driver game;
    game.draw();  // opens the context
    auto scene = std::make_unique<Scene>();
    // The scene owns both trees; these pointers hold as long as it does.
    Node* oneSheet = scene->addChild(sameScene(1));
    Node* severalSheets = scene->addChild(sameScene(kSheets));
    scenes().replace(std::move(scene));
    game.frame();

    // Made only now because its constructor calls GL at once, and the context was opened by the
    // first draw above.
    const Reference reference;
    struct Variant {
        std::string name;
        Node* root;
        Timings times;
        size_t drawCalls = 0;
    };
    std::array variants{Variant{"one sheet", oneSheet},
                        Variant{fmt::format("{} sheets", kSheets), severalSheets}};
    const auto drawOnly = [&](Variant& shown) {
        // Exactly one of the trees is visible in each draw, so neither adds to the other's time.
        for (Variant& variant : variants) variant.root->setVisible(&variant == &shown);
        game.draw();
        glFinish();
    };

    // The bare loop's picture is the measure: a variant that differs in a single pixel stops the
    // benchmark, since times of unlike pictures could not be compared.
    const Image bare = pixelsOf([&] { reference.draw(); });
    for (Variant& variant : variants) {
        if (pixelsOf([&] { drawOnly(variant); }).pixels != bare.pixels)
            throw std::runtime_error(
                fmt::format("the engine draws the scene from {} otherwise", variant.name));
        // Taken right after this variant was drawn alone, so the batches are its own.
        variant.drawCalls = game.engine().compose().batches().size();
    }

    // The bare loop again, with the texture changes of the engine's batches from several sheets.
    const int runs = static_cast<int>(variants.back().drawCalls) - 1;
    Timings bareTimes;
    Timings changingTimes;
    const std::array<std::function<void()>, 4> turns{
        [&] { variants[0].times.time([&] { drawOnly(variants[0]); }); },
        [&] { variants[1].times.time([&] { drawOnly(variants[1]); }); },
        [&] { bareTimes.time([&] { reference.draw(); }); },
        [&] { changingTimes.time([&] { reference.draw(runs); }); },
    };
    // In turns, so that whatever else the machine does falls on all of them alike.
    for (int frame = 0; frame < kFrames; ++frame) {
        // Each round starts one place further: 0 1 2 3, then 1 2 3 0. Over 600 rounds each way of
        // drawing comes first 150 times, so none gains from its place.
        for (size_t turn = 0; turn < turns.size(); ++turn) turns[(frame + turn) % turns.size()]();
    }

    // The third pair of figures is the ratio to the bare loop: 3.00 ms against 2.00 ms gives 1.50.
    const auto print = [&bareTimes](std::string_view name, Timings& times, size_t drawCalls) {
        fmt::print("| {:27} | {:5.2f} / {:5.2f} | {:5.2f} / {:5.2f} | {:4.2f} / {:4.2f} | {:5} |\n", name,
                   times.median(), times.percentile(99), bareTimes.median(), bareTimes.percentile(99),
                   times.median() / bareTimes.median(), times.percentile(99) / bareTimes.percentile(99),
                   drawCalls);
    };
    for (Variant& variant : variants)
        print(fmt::format("same scene, {}", variant.name), variant.times, variant.drawCalls);
    // The backdrops take one call more than the runs: with 41 engine batches there are 40 runs,
    // and again 41 calls.
    print(fmt::format("bare, {} texture changes", runs), changingTimes, runs + 1);
}

}  // namespace fennimore
