/*
 * Plays a generated tone of constant level, so that volumes and fades can be read as plain
 * numbers. The fixture is itself the table of sounds that the player asks. The tests run without
 * an audio device, except the last, which reads the mixed samples back from a file.
 */
#include <thread>

#include "assets/package_test.h"

namespace {

constexpr std::int16_t LEVEL = 16000;

// One second at a constant level.
std::string Wav() {
    constexpr std::uint32_t RATE = 44100;
    std::string bytes;
    // Writes each number at the width of its own type and in the machine's byte order, which must
    // be little-endian for a WAV file. The argument types are thus part of the format: a plain 16
    // fills four bytes, std::int16_t{16} two.
    const auto add = [&](auto... numbers) {
        (bytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    };
    bytes += "RIFF";
    add(36 + 2 * RATE);
    bytes += "WAVEfmt ";
    add(16, std::int16_t{1}, std::int16_t{1}, RATE, 2 * RATE, std::int16_t{2}, std::int16_t{16});
    bytes += "data";
    add(2 * RATE);
    for (std::uint32_t i = 0; i < RATE; ++i) add(LEVEL);
    return bytes;
}

class Audio : public PackageTest, public SoundTable {
protected:
    Audio() { StartPlayer(false); }

    void StartPlayer(bool device) {
        Start({{"Sounds/tone.wav", Wav()}, {"Sounds/picture.png", Png(RED)}}, {}, device);
        Service<SoundTable>::Provide(this);
        GameGlobal::LoadConfig();
    }
    std::optional<std::string> FindSoundPath(int id) const override {
        return id == 601 ? std::optional<std::string>("tone") : std::nullopt;
    }
    std::optional<std::vector<int>> FindRandomSounds(int id) const override {
        // Pairs of a weight and an id. Any other id gets a lone weight with no sound after it,
        // which RandomSound has to reject.
        return id == 1 ? std::vector{30, 601, 30, 602} : std::vector{100};
    }
};

TEST_F(Audio, ASoundAskedForTwiceBeforeItStartsPlaysOnce) {
    std::vector<int> started;
    AudioSourceMgr::SetSoundObserver([&](int id) { started.push_back(id); });
    const auto handle = AudioSourceMgr::PlaySound(601);
    // The first sound is still waiting to start, so its handle comes back. After it has started,
    // the same call gives a new handle.
    EXPECT_EQ(AudioSourceMgr::PlaySound(601), handle);
    EXPECT_EQ(AudioSourceMgr::PlaySound(999), 0u);
    const auto noClip = AudioSourceMgr::PlaySound("picture");
    RunFrames(5);
    EXPECT_THAT(started, ElementsAre(601));
    EXPECT_FALSE(AudioSourceMgr::GetSound(noClip));
    EXPECT_NE(AudioSourceMgr::PlaySound(601), handle);
    RunSeconds(1.1);
    EXPECT_FALSE(AudioSourceMgr::GetSound(handle));
}

TEST_F(Audio, FadesEndAtTheSetVolumeAndInSilence) {
    GameGlobal::SetSoundVolume(0.5f);
    const auto handle = AudioSourceMgr::PlaySound(601, true, 0.105f);
    // Thirty frames are half a second, long enough for the fade in to end. Its 0.105 seconds are
    // no whole number of frames, and the volume must still land exactly on 0.5.
    RunFrames(30);
    EXPECT_FLOAT_EQ(AudioSourceMgr::GetSound(handle)->volume(), 0.5f);
    AudioSourceMgr::StopSound(handle, 1);
    RunFrames(30);
    EXPECT_NEAR(AudioSourceMgr::GetSound(handle)->volume(), 0.25f, 0.01f);
    RunFrames(32);
    EXPECT_FALSE(AudioSourceMgr::GetSound(handle));
}

TEST_F(Audio, MusicAskedForWhileOffStartsWhenSwitchedOn) {
    GameGlobal::SetMusicEnable(false);
    const auto remembered = AudioSourceMgr::PlayMusic("tone", true);
    AudioSourceMgr::Clear();
    GameGlobal::SetMusicEnable(true);
    AudioSourceMgr::StopMusic(remembered);
    // Twice the length of the tone, so the music can still be playing only if it loops, and if the
    // old handle did not stop it.
    RunSeconds(2);
    const auto music = AudioSourceMgr::GetMusic(GameGlobal::BGMHandle);
    GameGlobal::SetMusicEnable(false);
    EXPECT_TRUE(music->isPlaying() && music->mute());
}

TEST_F(Audio, RandomSoundsFollowTheirWeights) {
    std::map<int, int> counts;
    for (int i = 0; i < 1000; ++i) ++counts[AudioSourceMgr::RandomSound(1)];
    // What the two weights of 30 leave of a hundred gives 0. The margin of 60 is about four
    // standard deviations over a thousand draws, so chance hardly ever fails this.
    EXPECT_NEAR(counts[601], 310, 60);
    EXPECT_NEAR(counts[602], 300, 60);
    EXPECT_NEAR(counts[0], 390, 60);
    EXPECT_EQ(AudioSourceMgr::RandomSound(2), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ID：2")));
}

TEST_F(Audio, ASoundReachesTheMixerAtTheSetVolume) {
    const auto output = mDataDir / "mixed.raw";
    // SDL's disk driver writes the mix to a file instead of a device. Both variables must be set
    // before the player starts, because SDL reads them when it opens its audio.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    StartPlayer(true);
    GameGlobal::SetSoundVolume(0.5f);
    AudioSourceMgr::PlaySound(601, true);
    RunFrames(5);

    std::int16_t loudest = 0;
    for (int tries = 0; tries < 500 && loudest == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::string bytes = ReadFile(output);
        // The spare sample keeps the range from being empty while the file still is, as
        // std::ranges::max needs an element. An odd last byte is left out.
        std::vector<std::int16_t> samples(bytes.size() / 2 + 1);
        std::memcpy(samples.data(), bytes.data(), bytes.size() / 2 * 2);
        loudest = std::ranges::max(samples);
    }
    EXPECT_NEAR(loudest, LEVEL / 2.0, LEVEL / 50.0);
}

}  // namespace
