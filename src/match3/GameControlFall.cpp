// The controller's part in the end of a turn: the move counter and its warnings, the coin counter of
// the win bonus, the festival counter and the idle timer.

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "framework/core/Global.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "match3/GameControl.h"

namespace hearthside {
namespace {

// The start value of SetMove's first warning. It is compared with ==, so a counter that jumps from
// 6 to 4 would pass it without a sound or banner.
constexpr int kFiveLeft = 5;
constexpr int kTenLeft = 10;
/// The video special is offered at ten moves left from this level on.
constexpr int kVideoSpecialFromLevel = 6;
constexpr float kWarningShownY = -150;
constexpr float kWarningHiddenY = 115;
/// The idle hint comes on the tick after this count.
constexpr int kHintTicks = 5;
constexpr int kBaseCoins = 400;
constexpr int kCoinsPerHundredLevels = 50;

}  // namespace

void GameControl::FindTurnEndNodes() {
    const Node& scene = Scene();
    const auto find = [&](Ref<Node>& field, std::string_view name, std::string_view otherwise = {}) {
        if (!field)
            field = scene.FindBelow(name);
        if (!field && !otherwise.empty()) {
            field = Instantiate(otherwise, Canvas());
            if (field)
                field->name = name;
        }
    };
    find(m_5MoveLeft, "m_5MoveLeft", "m3game/combo/fiveMovesLeft");
    find(m_videoTool, "m_videoTool");
    find(m_skipPanel, "m_skipPanel", "m3game/combo/skipPanel");
    find(settingObj, "btn_Setting");
}

// Expects board.m_moveNum to be changed already: SwapCenter and TapSpecial lower it first. A
// second call at the same count would repeat the warning.
void GameControl::SetMove() {
    FindTurnEndNodes();
    if (m_moveText)
        m_moveText->SetNumber(board.m_moveNum);
    // After a win the number is still refreshed above, but no warning may play.
    if (gameFinish->isWin)
        return;
    if (board.m_moveNum == kFiveLeft) {
        PlaySound("m_5left");
        if (m_5MoveLeft)
            Play(Sequence(SlideYTo(m_5MoveLeft, kWarningShownY, 0.6), Wait(1),
                          SlideYTo(m_5MoveLeft, kWarningHiddenY, 0.6)));
    }
    if (Globals().curLevel >= kVideoSpecialFromLevel && board.m_moveNum == kTenLeft)
        OfferVideoSpecial();
}

void GameControl::OfferVideoSpecial() {
    PlaySound("m_5left");
    if (m_actionRoot) {
        if (const Ref<Node> sparks = Instantiate("lizi/sockets", m_actionRoot))
            sparks->DestroyAfter(1);
    }
    if (m_videoTool && m_actionRoot) {
        Node& picture = m_actionRoot->AddChild("video_image");
        if (const Ref<Image> button = m_videoTool->Get<Image>())
            picture.Add<Image>().SetSpriteAtOwnSize(button->sprite);
        picture.SetWorldPosition(Vec2{kWorldUnit});
        picture.SetScale(0);
        // The callback runs 1.2 s later (0.3 + 0.2 + 0.5 + 0.2), so it captures this handle and
        // not the local reference.
        const NodeRef image = picture;
        Play(Sequence(ScaleTo(image, 1.5F, 0.3), ScaleTo(image, 1.3F, 0.2), Wait(0.5), ScaleTo(image, 0, 0.2))
                 .Then([this, image] {
                     // Read before Destroy, because the coin has to start where the picture
                     // vanished.
                     const Vec2 from = image->WorldPosition();
                     image->Destroy();
                     FlyCoinToVideoTool(from);
                 }));
        Utils::popScale(m_videoTool, 2, 1);
    }
    gameTool->OfferVideoSpecial();
}

void GameControl::FlyCoinToVideoTool(Vec2 from) {
    const Ref<Node> coin = Instantiate("lizi/particle_coin", m_actionRoot);
    if (!coin || !m_videoTool)
        return;
    coin->SetWorldPosition(from);
    coin->SetScale(3);
    // The jump takes 1 s, so the coin outlives it by a tenth and is still there when the landing
    // callback runs.
    coin->DestroyAfter(1.1);
    // Taken once and captured by value: the glow appears where the coin was sent, even if the tool
    // has moved since.
    const Vec2 target = m_videoTool->WorldPosition();
    Play(Together(JumpToWorld(coin, target, 1, 1), ScaleTo(coin, 0.3F, 1)).Then([this, target] {
        const Ref<Node> glow = Instantiate("lizi/glow", m_actionRoot);
        if (!glow)
            return;
        glow->SetWorldPosition(target);
        glow->SetScale(0.3F);
        for (const std::string_view star : {"starEmpty", "starFull"}) {
            if (const Ref<Node> child = glow->Find(star))
                child->SetScale(0.3F);
        }
        glow->DestroyAfter(1);
    }));
}

// Reuses the first goal slot as the coin counter and hides the second, so the goal icons are lost
// from here on.
void GameControl::ChangeCoinTarget() {
    if (!m_targetBox.empty() && m_targetBox[0]) {
        Node& first = m_targetBox[0]->GetNode();
        first.SetLocalPosition({first.LocalPosition().x, 39});
        m_targetBox[0]->SetSprite(fmt::format("m3game/target/{}", static_cast<int>(Goal::Coins)));
        if (const Ref<Node> tick = first.Find("gou"))
            tick->SetActive(false);
    }
    if (m_targetBox.size() > 1 && m_targetBox[1])
        m_targetBox[1]->GetNode().SetActive(false);
    // The division drops the remainder, so the bonus grows in steps of a hundred levels. Level 250
    // gives 400 + 2 * 50 = 500, and difficulty 2 then makes it 500 * 3 = 1500. Difficulty 0 leaves
    // the sum as it is.
    m_coinNum = kBaseCoins + Globals().curLevel / 100 * kCoinsPerHundredLevels;
    if (Globals().difficulty > 0)
        m_coinNum *= Globals().difficulty + 1;
    if (!m_targeText.empty() && m_targeText[0]) {
        m_targeText[0]->GetNode().SetActive(true);
        m_targeText[0]->SetNumber(m_coinNum);
    }
    if (!m_targetBox.empty() && m_targetBox[0])
        Utils::popScale(m_targetBox[0], 0, 1);
}

void GameControl::AddBearNum() {
    ++m_bearNum;
    if (m_bearText)
        m_bearText->SetNumber(m_bearNum);
}

// StartLevel has this called at a fixed interval. The old count is compared, so starting from 0
// the sixth call finds 5, shows the tip and begins again at 0.
void GameControl::OnTimer() {
    if (ShowTipTime++ == kHintTicks) {
        ShowTipTime = 0;
        gameFinish->ShowTip();
    }
}

}  // namespace hearthside
