#pragma once

#include "engine/audio/i_audio_device.h"

#include <SDL_mixer.h>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Sounds through SDL2_mixer: each clip is loaded once, each pitch other than 1 is resampled once, and
// channels are added as sounds overlap. Without a sound card the game runs silent: clips still load (for
// their lengths) and nothing plays.
class SdlAudioDevice final : public IAudioDevice {
  public:
    // Sounds that play together beyond this many are refused, so a runaway loop cannot eat the mixer.
    static constexpr int MaximumChannels = 256;

    static std::filesystem::path DefaultFolder();

    explicit SdlAudioDevice(std::filesystem::path folder = DefaultFolder());
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool IsOpen() const { return open; }
    // The mixer's output format, as it opened.
    int Frequency() const { return frequency; }
    int OutputChannels() const { return outputChannels; }

    // The samples played for one of this device's clips at that pitch (to 0.01): resampled the first time,
    // the same chunk after. Null when the device is closed or the clip is not its own.
    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);

    std::shared_ptr<AudioClip> LoadClip(std::string_view name) override;
    std::shared_ptr<AudioClip> MakeClip(std::string name, const PcmSound& sound) override;
    std::optional<AudioVoice> Play(const AudioClip& clip, const AudioPlayback& playback) override;
    void SetVolume(AudioVoice voice, float volume) override;
    void Stop(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    using ChunkHandle = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    // The mixer only borrows the samples of a chunk made from memory, so they live beside it.
    struct PitchedChunk {
        std::vector<std::int16_t> samples;
        ChunkHandle chunk;
    };

    // Samples made in memory, converted to the mixer's format, kept while their clip or a sound of it lives.
    struct MadeChunk {
        std::vector<Uint8> bytes;
        ChunkHandle chunk;
        std::weak_ptr<AudioClip> clip;
    };
    // Made clips count from here, far above the loaded ones.
    static constexpr std::uint64_t FirstMadeHandle = std::uint64_t{1} << 40;

    void ReleaseUnusedMade();
    bool IsSounding(const Mix_Chunk* chunk) const;
    std::optional<std::filesystem::path> FindFile(std::string_view name) const;
    std::shared_ptr<AudioClip> LoadMixed(const std::string& name, const std::filesystem::path& path);
    static std::shared_ptr<AudioClip> LoadLengthOnly(const std::string& name,
                                                     const std::filesystem::path& path);
    std::optional<int> FreeChannel();
    bool Owns(AudioVoice voice) const;

    std::filesystem::path folder;
    bool open = false;
    int frequency = 0;
    Uint16 format = 0;
    int outputChannels = 0;

    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
    // A clip's handle is its chunk's index + 1; 0 is a clip loaded while closed, which never plays.
    std::vector<ChunkHandle> chunks;
    std::map<std::pair<std::uint64_t, long>, PitchedChunk> pitched;
    std::map<std::uint64_t, MadeChunk> made;
    std::uint64_t nextMadeHandle = FirstMadeHandle;
    // The serial of the sound each channel was last given.
    std::vector<std::uint64_t> channelSerials;
    std::uint64_t lastSerial = 0;
#ifdef __EMSCRIPTEN__
    // The channels playing a loop, which keeps the page's sound running until it is stopped.
    std::set<int> loopingChannels;
#endif
};

} // namespace engine
