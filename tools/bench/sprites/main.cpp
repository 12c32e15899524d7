// A background, 250 tweening sprites and 20 outlined labels that change in every frame.

#include "bench/FrameBench.h"
#include "engine/animation/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace hearthside {
namespace {

constexpr int kSprites = 250;
constexpr int kLabels = 20;
constexpr float kSpriteSize = 72;

// A random point in an area of 1200 by 640 about the anchor.
Vec2 AnyPlace() {
    return {App().looksRandom.Float(-600, 600), App().looksRandom.Float(-320, 320)};
}

void BuildScene(Node& canvas) {
    canvas.AddChild("background").Add<Image>().SetSpriteAtOwnSize("m3game/bg/1");

    const std::vector<Sprite> pictures = App().GetResources().Common().SpritesUnder("m3game/box/");
    for (int i = 0; i < kSprites; ++i) {
        Node& node = canvas.AddChild("sprite");
        node.Add<Image>().sprite = App().looksRandom.Pick(pictures);
        node.SetSize(Vec2{kSpriteSize});
        node.anchoredPosition = AnyPlace();
        // Moves and turns at once, over and over, so that no sprite rests while the frames are
        // measured.
        node.Play(Together(MoveTo(node, AnyPlace(), 2), RotateBy(node, 90, 2)).Looped());
    }
    for (int i = 0; i < kLabels; ++i) {
        Text& label = canvas.AddChild("label").Add<Text>();
        label.GetNode().anchoredPosition = AnyPlace();
        label.outline = kBlack;
        // The frame's number makes the text differ each time, so a label can't go on showing what
        // it laid out before.
        label.EveryFrame([&label] { label.SetText(fmt::format("Score {}", App().FrameCount())); });
    }
}

Result<> Measure(Options options) {
    Harness harness(std::move(options));
    FrameBench bench(harness);
    BuildScene(harness.EnsureCanvas());
    // Measured apart, so that the one-time cost of decoding doesn't weigh on the figures of the
    // 600 frames below.
    bench.RunFrames(1);
    bench.Print("The first frame, which decodes everything");
    bench.RunFrames(600);
    bench.Print("Sprites");
    return {};
}

}  // namespace
}  // namespace hearthside

// RunProgram gets Measure to call, along with the program's whole argument list.
int main(int argc, char** argv) {
    using namespace hearthside;
    return RunProgram(Options::Program::Playtest, {argv, argv + argc}, Measure);
}
