/*
 * Shows release notes in a scrolling text and offers a way to the store page. OnStart measures the
 * notes once, so SetUpdateContent has to run before it; text set later would keep the old height.
 */
#include "popups/notices/UpdateGame.h"

#include "framework/sound/AudioManager.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

const Registration<UpdateGame> kRegistration("UpdateGame");

}  // namespace

void UpdateGame::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.Field("contentTxt", &UpdateGame::m_contentTxt);
    schema.Handler("OnGoClick", &UpdateGame::OnGoClick);
}

void UpdateGame::SetUpdateContent(std::string text) {
    m_contentTxt->SetText(std::move(text));
}

void UpdateGame::OnStart() {
    Popup::OnStart();
    PopIn("bg/play", 0.2);
    // As high as the notes are long, so that they scroll.
    m_contentTxt->GetNode().sizeDelta.y = m_contentTxt->Layout().Extent().Size().y;
}

void UpdateGame::OnGoClick() {
    // Going to the store also closes the popup and moves on to the next one.
    OnCloseClick();
    VendorAnalyticsSdk::openAPPinMarket();
}

void UpdateGame::OnCloseClick() {
    PlaySound("button3");
    CloseAndShowNext();
}

}  // namespace hearthside
