/*
 * Scales screens to wide canvases, plays the pop and fade animations, shows toasts, and works out
 * a few values such as the difficulty of the current level. Canvas sizes are read from the stage
 * at each call, not cached. The animations are started on the node and the functions return at
 * once. The toast on screen is the one state kept here, shared by the three toast functions.
 */
#include "framework/ui/Utils.h"

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Files.h"
#include "engine/widgets/Text.h"
#include "framework/core/Global.h"
#include "framework/level/LevelFile.h"

namespace hearthside::Utils {
namespace {

// A little above 16:9 (1.7778), so a canvas of 1280 by 720 counts as plain; one of 1280 by 600 is
// wide and gets the factor 600 / 720 = 0.83.
constexpr float kWidestPlainAspect = 1.7791667F;
constexpr float kReferenceHeight = 720;

struct ToastOnScreen : BaseSingleton<ToastOnScreen> {
    Ref<Node> toast;
};

void ShowToast(std::string_view path, std::optional<std::string> text) {
    Ref<Node>& toast = ToastOnScreen::Instance().toast;
    // The reference turns null once the toast has destroyed itself, 1.45 s after it began, and the
    // next one may show.
    if (toast)
        return;
    toast = Instantiate(path, Canvas());
    if (text)
        toast->Get<Text>("Text")->SetText(std::move(*text));
    toast->SetScale(0);
    toast->Play(Sequence(ScaleTo(toast, 1.1F, 0.2), ScaleTo(toast, 1, 0.1), Wait(1), ScaleTo(toast, 0, 0.15))
                    .Then([toast] { toast->Destroy(); }));
}

}  // namespace

float Aspect() {
    const Vec2 canvas = App().GetStage().CanvasSize();
    return canvas.x / canvas.y;
}

bool IsWide() {
    return Aspect() > kWidestPlainAspect;
}

float WideFactor() {
    return IsWide() ? App().GetStage().CanvasSize().y / kReferenceHeight : 1;
}

void FitWide(std::initializer_list<NodeRef> nodes) {
    if (!IsWide())
        return;
    for (const NodeRef& node : nodes)
        node->SetScale(WideFactor());
}

void popScale(const NodeRef& node, double delay, float scale) {
    // Scale 0 comes before activation, or the node could flash at its old size.
    node->SetScale(0);
    node->SetActive(true);
    node->Play(Sequence(Wait(delay), ScaleTo(node, 1.1F * scale, 0.2), ScaleTo(node, scale, 0.2)));
}

void hideScale(const NodeRef& node, double delay) {
    // Ends at scale 0 with the node still active.
    node->Play(Sequence(Wait(delay), ScaleTo(node, 1.1F, 0.2), ScaleTo(node, 0, 0.2)));
}

void popTrans(const NodeRef& node, double delay) {
    node->Get<Graphic>()->colour = kClear;
    node->SetActive(true);
    node->Play(FadeTo(node, 1, 0.3).Delayed(delay));
}

void hideTrans(const NodeRef& node, double fadeTime, double delay) {
    node->Play(FadeTo(node, 0, fadeTime).Delayed(delay));
}

void showNoVideo() {
    ShowToast("Prefabs/noadtxt", std::nullopt);
}

void showTxt(std::string text) {
    ShowToast("Prefabs/noadtxt", std::move(text));
}

void showTip(std::string text) {
    ShowToast("Prefabs/showtip", std::move(text));
}

Sprite CaptureScreenshot() {
    Result<std::string> png = App().CaptureScreen();
    if (!png) {
        LogError("{}", png.Reason());
        return nullptr;
    }
    // A picture that can't be written is only logged; the sprite is made from the bytes in memory.
    const std::filesystem::path file = App().Config().dataFolder / "Screenshot.png";
    if (!LeavesRoomForRecords(file, png->size()))
        LogError("{}: not written, to leave the disk's last room to the save", file.string());
    else if (const Result<> written = WriteFileAtomically(file, *png))
        Log("截屏了一张图片: {0}", file.string());
    else
        LogError("{}", written.Reason());

    const glm::ivec2 screen = App().GetStage().WindowSize();
    // The largest 2:1 part that fits: 1920 by 1080 gives 1920 by 960, with a margin of 0.056 of
    // the height above and below.
    const Vec2 size = screen.x > 2 * screen.y ? Vec2(2 * screen.y, screen.y) : Vec2(screen.x, screen.x / 2);
    const Vec2 margin = (1.0F - size / Vec2(screen)) / 2.0F;
    return MakeSprite(std::move(*png), size, {margin, 1.0F - margin});
}

void SetDifficulty() {
    // Past the last level there is no file; its notice counts as a normal level.
    if (Globals().curLevel > Global::MaxLevel) {
        Globals().difficulty = 0;
        return;
    }
    const Result<MapData> level = LoadLevel(Globals().curLevel);
    if (!level)
        LogError("{}", level.Reason());
    Globals().difficulty = level ? static_cast<int>(level->difficulty) : 0;
}

int ContinueTime(DateTime dateTime, int year, int month, int day) {
    return dateTime.DaysSince(DateTime::Of(year, month, day));
}

std::string MinutesAndSeconds(std::int64_t seconds) {
    // Minutes don't wrap into hours: 3725 gives "62:05".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace hearthside::Utils
