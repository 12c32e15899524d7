#pragma once

#include "engine/widgets/Image.h"

namespace hearthside {

/// The cover over a scene change. One fades in over the old scene and goes with it; the new scene
/// makes another, which shows the same picture, and fades that out.
class Loading : public Component {
public:
    static void Describe(Schema& schema);
    /// A new cover on the canvas, opaque from the start.
    static Ref<Loading> Open();

    /// Fades in and, 0.5 s from now, loads the scene.
    void LoadScene(std::string scene);
    /// Fades in with a new picture, and stays.
    void Show();
    /// Fades out and is destroyed.
    void Hide();

protected:
    void OnCreate() override;

private:
    void PickLogo();
    void ShowLogo();

    std::vector<Sprite> m_logoSps;
    Ref<Image> m_logo;
};

/// Changes the scene behind a cover.
void GoToScene(std::string scene);

}  // namespace hearthside
