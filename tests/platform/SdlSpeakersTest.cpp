/*
 * Plays sounds and music through SdlSpeakers, once on a driver that gives a device and once on one
 * that gives none. UseDriver has to run before the speakers are constructed, because SDL consults
 * the hint when audio is initialised.
 */
#include "platform/SdlSpeakers.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

class SdlSpeakersTest : public GameTest {
protected:
    static void UseDriver(const char* name) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
    }

    static SoundFile AnyShipped(std::string_view extension) {
        Bundle& common = App().GetResources().Common();
        return common.LoadSound(common.List(extension).at(0)).value();
    }
};

TEST_F(SdlSpeakersTest, PlaysShippedFilesAndSurvivesDamagedOnes) {
    UseDriver("dummy");
    SdlSpeakers speakers;
    ASSERT_TRUE(speakers.HasDevice());
    for (const char* bytes : {"", "not a sound"}) {
        const SoundFile damaged{bytes, [bytes] { return bytes; }};
        speakers.Play(damaged, 1);
        speakers.PlayMusic(damaged);
    }
    for (int i = 0; i < 100; ++i)
        speakers.Play(AnyShipped(".wav"), 2);
    speakers.PlayMusic(AnyShipped(".ogg"));

    // Music may start some time after PlayMusic returns, so this polls for up to 2000 × 10 ms,
    // about 20 seconds.
    for (int tries = 0; tries < 2000 && !Mix_PlayingMusic(); ++tries)
        SDL_Delay(10);
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(SdlSpeakersTest, WithoutADeviceNothingIsEvenRead) {
    UseDriver("none");
    SdlSpeakers speakers;
    // The reader itself fails the test, so passing proves that neither play call fetched the
    // bytes.
    const SoundFile unread{"unread", [] {
                               ADD_FAILURE();
                               return "";
                           }};
    speakers.Play(unread, 1);
    speakers.PlayMusic(unread);
    speakers.StopMusic();
}

}  // namespace
}  // namespace hearthside
