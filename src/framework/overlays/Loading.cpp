/*
 * Covers a scene change with a logo picture. The index of the picture lives in a singleton and not
 * in the component, so a cover made after the change finds the choice of the one before it.
 */
#include "framework/overlays/Loading.h"

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Schema.h"
#include "framework/ui/Utils.h"

namespace hearthside {
namespace {

const Registration<Loading> kRegistration("Loading");

struct ChosenLogo : BaseSingleton<ChosenLogo> {
    int logoIndex = 0;
};

}  // namespace

void Loading::Describe(Schema& schema) {
    schema.Field("logoSps", &Loading::m_logoSps);
    schema.Field("logo", &Loading::m_logo);
}

Ref<Loading> Loading::Open() {
    return Instantiate<Loading>("Prefabs/Loading", Canvas());
}

void Loading::OnCreate() {
    Utils::FitWide({m_logo});
    // Shows the index already chosen; picking here would change the picture between the two
    // covers.
    ShowLogo();
    Log("{}", Utils::WideFactor());
}

void Loading::PickLogo() {
    ChosenLogo::Instance().logoIndex = App().looksRandom.Below(static_cast<int>(m_logoSps.size()));
    ShowLogo();
}

void Loading::ShowLogo() {
    // The index outlives the cover that picked it, and `at` throws if this cover's list is too
    // short for it.
    m_logo->sprite = m_logoSps.at(ChosenLogo::Instance().logoIndex);
}

void Loading::LoadScene(std::string scene) {
    PickLogo();
    Log("LoadScene scale {}", Utils::WideFactor());
    Utils::popScale(m_logo, 0.1, Utils::WideFactor());
    GetNode().alpha = 0;
    // The callback owns the scene name, since it runs after this call has returned.
    Play(Sequence(FadeGroupTo(this, 1, 0.3), Wait(0.2)).Then([scene = std::move(scene)] {
        hearthside::LoadScene(scene);
    }));
}

void Loading::Show() {
    GetNode().alpha = 0;
    Play(FadeGroupTo(this, 1, 0.2));
    PickLogo();
}

void Loading::Hide() {
    Play(FadeGroupTo(this, 0, 0.3).Delayed(0.2).Then([this] { GetNode().Destroy(); }));
}

void GoToScene(std::string scene) {
    Loading::Open()->LoadScene(std::move(scene));
}

}  // namespace hearthside
