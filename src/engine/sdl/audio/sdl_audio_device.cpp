/*
 * Plays sounds through SDL_mixer and hands out clips and voices that refer to its own chunks and
 * channels. LoadClip and MakeClip turn files or raw samples into chunks, and the clip's handle
 * tells ChunkFor which store to look in. Play takes that chunk, finds a free channel and stamps it
 * with a new serial; later calls on the voice act only while the stamp still matches. Without a
 * sound device, clips still carry their length, but Play returns nothing.
 */
#include "engine/sdl/audio/sdl_audio_device.h"

#include "engine/audio/resample_frames.h"
#include "engine/base/log.h"
#include "engine/sdl/audio/background_close.h"
#include "engine/services/assets_folder.h"
#include "engine/services/resource_name.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

#ifdef __EMSCRIPTEN__
#include "engine/web/browser_sound.h"
#endif

namespace engine {

namespace {

// These are requests: the device may open with another rate or channel count, so later code uses
// what Mix_QuerySpec reports.
constexpr int PreferredFrequency = 44100;
constexpr int PreferredChannels = 2;
// At 44100 Hz, 1024 frames are about 23 ms of sound per buffer.
constexpr int BufferFrames = 1024;
constexpr int FirstChannels = 8;
constexpr long PitchSteps = 100;

// Bytes per frame are sample bytes times channels. 176400 bytes of 16-bit stereo at 44100 Hz are 4
// bytes a frame, 44100 frames, 1 second. An empty format or rate gives 0 instead of a division by
// zero.
double SecondsOf(Uint32 bytes, Uint16 format, int channels, int frequency) {
    const auto frameBytes = static_cast<double>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    return frameBytes > 0 && frequency > 0 ? bytes / frameBytes / frequency : 0;
}

int MixerVolume(float volume) {
    // Written as a negation so that NaN lands here too. A negative number must not reach
    // Mix_Volume, which would take it as a query and leave the volume unchanged.
    if (!(volume > 0)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::filesystem::path SdlAudioDevice::DefaultFolder() {
    return AssetsFolder() / "sounds";
}

// On any failure `open` stays false and the device works silently. A mixer closed by an earlier
// device may still be shutting down on its own thread, so that is waited for before SDL audio is
// touched.
SdlAudioDevice::SdlAudioDevice(std::filesystem::path folder) : folder(std::move(folder)) {
    BackgroundClose::FinishPending();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No sound device, the game runs silent: {}", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(PreferredFrequency, AUDIO_S16SYS, PreferredChannels, BufferFrames) != 0) {
        Log::Warning("No sound device, the game runs silent: {}", Mix_GetError());
        // Balances the SDL_InitSubSystem above, since the destructor does nothing for a device
        // that never opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_QuerySpec(&frequency, &format, &outputChannels);
    // One serial per mixer channel; the vector's size doubles as the channel count in the rest of
    // the class.
    channelSerials.resize(static_cast<size_t>(Mix_AllocateChannels(FirstChannels)));
    open = true;
    Log::Info("Sound: {} Hz, {} channels", frequency, outputChannels);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open) return;
    // Every chunk goes before the mixer closes; the mixer must not be reading one as it is freed.
    Mix_HaltChannel(-1);
    pitched.clear();
    chunks.clear();
    made.clear();
    BackgroundClose::CloseMixer();
}

// One clip object per name: repeated calls return the same pointer, which ChunkFor relies on.
// Failures are not remembered, so a later call looks for the file again.
std::shared_ptr<AudioClip> SdlAudioDevice::LoadClip(std::string_view name) {
    if (!AcceptResourceName(name)) return nullptr;
    const std::string key(name);
    if (const auto found = clips.find(key); found != clips.end()) return found->second;
    const auto path = FindFile(name);
    if (!path) {
        Log::Error("Could not load the sound \"{}\": neither {}.wav nor {}.ogg is in {}", name, name, name,
                   folder.string());
        return nullptr;
    }
    auto clip = open ? LoadMixed(key, *path) : LoadLengthOnly(key, *path);
    if (clip) clips.emplace(key, clip);
    return clip;
}

std::optional<std::filesystem::path> SdlAudioDevice::FindFile(std::string_view name) const {
    // With both files present the .wav wins. The error_code overload turns an unreadable path into
    // "not found" instead of an exception.
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path path = folder / (std::string(name) + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

std::shared_ptr<AudioClip> SdlAudioDevice::LoadMixed(const std::string& name,
                                                     const std::filesystem::path& path) {
    ChunkHandle chunk(Mix_LoadWAV(path.c_str()));
    if (!chunk) {
        Log::Error("Could not load the sound {}: {}", path.string(), Mix_GetError());
        return nullptr;
    }
    // Mix_LoadWAV has already converted the samples to the device's format, so the length is
    // worked out from the output settings, not the file's.
    const double length = SecondsOf(chunk->alen, format, outputChannels, frequency);
    chunks.push_back(std::move(chunk));
    // The size after the push is the index plus one: the first clip gets handle 1, and 0 is left
    // to mean no chunk.
    return std::make_shared<AudioClip>(name, length, chunks.size());
}

std::shared_ptr<AudioClip> SdlAudioDevice::LoadLengthOnly(const std::string& name,
                                                          const std::filesystem::path& path) {
    SDL_AudioSpec wavFormat;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &wavFormat, &samples, &bytes)) {
        Log::Error("Could not load the sound {}: {}", path.string(), SDL_GetError());
        return nullptr;
    }
    // Only the byte count is needed, so the samples go at once and the clip is made without a
    // chunk handle.
    SDL_FreeWAV(samples);
    return std::make_shared<AudioClip>(
        name, SecondsOf(bytes, wavFormat.format, wavFormat.channels, wavFormat.freq));
}

// Each call first frees made sounds nobody uses any more, so they do not pile up. A closed device
// or an empty sound yields a clip with a length but no samples.
std::shared_ptr<AudioClip> SdlAudioDevice::MakeClip(std::string name, const PcmSound& sound) {
    ReleaseUnusedMade();
    if (!open || sound.Samples.empty()) return std::make_shared<AudioClip>(std::move(name), sound.Seconds());
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, static_cast<Uint8>(sound.Channels), sound.SampleRate,
                          format, static_cast<Uint8>(outputChannels), frequency) < 0) {
        Log::Error("Could not convert the sound \"{}\": {}", name, SDL_GetError());
        return nullptr;
    }
    const auto inputBytes = static_cast<int>(sound.Samples.size() * sizeof(std::int16_t));
    MadeChunk chunk;
    // SDL converts in place, so the buffer needs room for the largest stage. 1000 mono 16-bit
    // samples are 2000 bytes; turning them to stereo at the same rate needs a multiplier of 2, so
    // 4000.
    chunk.bytes.resize(static_cast<size_t>(inputBytes) * static_cast<size_t>(conversion.len_mult));
    std::memcpy(chunk.bytes.data(), sound.Samples.data(), static_cast<size_t>(inputBytes));
    conversion.buf = chunk.bytes.data();
    conversion.len = inputBytes;
    // Preset for the case where no conversion is needed: SDL_ConvertAudio is then skipped and the
    // length below is the input's.
    conversion.len_cvt = inputBytes;
    if (conversion.needed && SDL_ConvertAudio(&conversion) < 0) {
        Log::Error("Could not convert the sound \"{}\": {}", name, SDL_GetError());
        return nullptr;
    }
    chunk.bytes.resize(static_cast<size_t>(conversion.len_cvt));
    // Mix_QuickLoad_RAW does not copy: the chunk points into `bytes`. The vector must not be
    // resized from here on; moving it into `made` keeps its buffer where it is.
    chunk.chunk.reset(Mix_QuickLoad_RAW(chunk.bytes.data(), static_cast<Uint32>(chunk.bytes.size())));
    if (!chunk.chunk) {
        Log::Error("Could not make the sound \"{}\": {}", name, Mix_GetError());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(std::move(name), sound.Seconds(), nextMadeHandle++);
    // Held weakly, so the device can tell when the last user has let the clip go.
    chunk.clip = clip;
    made.emplace(clip->Handle(), std::move(chunk));
    return clip;
}

bool SdlAudioDevice::IsSounding(const Mix_Chunk* chunk) const {
    // Mix_GetChunk still reports the last chunk after a channel has finished, so Mix_Playing has
    // to be asked as well.
    for (int channel = 0; channel < static_cast<int>(channelSerials.size()); ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    return false;
}

void SdlAudioDevice::ReleaseUnusedMade() {
    // Both conditions are needed: a clip may be dropped while its sound still plays, and the mixer
    // would then read freed samples.
    std::erase_if(made, [this](const auto& entry) {
        return entry.second.clip.expired() && !IsSounding(entry.second.chunk.get());
    });
}

// Returns null for a clip this device cannot play. For a loaded clip it returns the base chunk or
// a copy resampled to the pitch, made on first use and kept for the next time.
Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip, float pitch) {
    if (clip.Handle() >= FirstMadeHandle) {
        // A made clip plays at its own pitch; only the clip this device made may play its samples.
        const auto found = made.find(clip.Handle());
        if (!open || found == made.end() || found->second.clip.lock().get() != &clip) return nullptr;
        return found->second.chunk.get();
    }
    // Only the clip object this device handed out may play, never a look-alike from another device.
    const auto own = clips.find(clip.Name());
    if (!open || own == clips.end() || own->second.get() != &clip || clip.Handle() == 0) return nullptr;
    Mix_Chunk* base = chunks.at(clip.Handle() - 1).get();

    // A pitch of 1.004 rounds to step 100 and uses the base chunk; 1.5 gives 150 and needs a copy.
    // Zero and negative pitches fall back to the base.
    const long step = std::lround(pitch * PitchSteps);
    // The mixer was asked for 16-bit samples; on any other format the sound keeps its own pitch.
    if (step == PitchSteps || step <= 0 || format != AUDIO_S16SYS) return base;
    const auto key = std::make_pair(clip.Handle(), step);
    if (const auto found = pitched.find(key); found != pitched.end()) return found->second.chunk.get();

    const std::span<const std::int16_t> samples(reinterpret_cast<const std::int16_t*>(base->abuf),
                                                base->alen / sizeof(std::int16_t));
    // Resampled from the rounded step, not the raw pitch, so the result fits each pitch that
    // shares the cache key.
    PitchedChunk resampled{ResampleFrames(samples, outputChannels, static_cast<double>(step) / PitchSteps),
                           {}};
    // This chunk also borrows its samples, which is why they are stored together in `pitched`.
    resampled.chunk.reset(
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(resampled.samples.data()),
                          static_cast<Uint32>(resampled.samples.size() * sizeof(std::int16_t))));
    if (!resampled.chunk) {
        Log::Error("Could not resample the sound \"{}\": {}", clip.Name(), Mix_GetError());
        // A failed resample still plays, at the sound's own pitch, and is not cached, so the next
        // call tries again.
        return base;
    }
    return pitched.emplace(key, std::move(resampled)).first->second.chunk.get();
}

std::optional<AudioVoice> SdlAudioDevice::Play(const AudioClip& clip, const AudioPlayback& playback) {
    Mix_Chunk* chunk = ChunkFor(clip, playback.Pitch);
    if (!chunk) return std::nullopt;
    const auto channel = FreeChannel();
    if (!channel) {
        Log::Warning("The sound \"{}\" was dropped: {} sounds are playing already", clip.Name(),
                     MaximumChannels);
        return std::nullopt;
    }
    // The volume is set first so the sound never starts at the channel's previous volume.
    Mix_Volume(*channel, MixerVolume(playback.Volume));
    // A loop count of -1 repeats until stopped; 0 plays once.
    if (Mix_PlayChannel(*channel, chunk, playback.Loop ? -1 : 0) < 0) {
        Log::Warning("Could not play the sound \"{}\": {}", clip.Name(), Mix_GetError());
        return std::nullopt;
    }
    // The new serial cuts off voices from earlier sounds on this channel.
    channelSerials[static_cast<size_t>(*channel)] = ++lastSerial;
#ifdef __EMSCRIPTEN__
    // A one-shot may reuse a channel whose loop has ended, so the channel has to leave the set, or
    // Stop would count a loop that is gone.
    if (playback.Loop)
        loopingChannels.insert(*channel);
    else
        loopingChannels.erase(*channel);
    // The length is stretched by the pitch: 2 s at 0.5 last 4 s. The floor of 0.01 prevents a
    // division by zero.
    web::SoundStarted(playback.Loop ? std::numeric_limits<double>::infinity()
                                    : clip.Length() / std::max(playback.Pitch, 0.01f));
#endif
    return AudioVoice{*channel, lastSerial};
}

// Takes the lowest idle channel. When all are busy the count doubles up to MaximumChannels, so 8
// becomes 16 if the limit allows, and the first new channel has the old count as its index, here
// 8.
std::optional<int> SdlAudioDevice::FreeChannel() {
    const int count = static_cast<int>(channelSerials.size());
    for (int channel = 0; channel < count; ++channel)
        if (!Mix_Playing(channel)) return channel;
    if (count >= MaximumChannels) return std::nullopt;
    channelSerials.resize(static_cast<size_t>(Mix_AllocateChannels(std::min(count * 2, MaximumChannels))));
    return count < static_cast<int>(channelSerials.size()) ? std::optional<int>(count) : std::nullopt;
}

// A voice with serial 7 on channel 3 goes stale once a sound with serial 9 starts there. Until the
// channel is reused, a finished sound still owns it, so IsPlaying asks the mixer too.
bool SdlAudioDevice::Owns(AudioVoice voice) const {
    return open && voice.Channel >= 0 && static_cast<size_t>(voice.Channel) < channelSerials.size() &&
           channelSerials[static_cast<size_t>(voice.Channel)] == voice.Serial;
}

void SdlAudioDevice::SetVolume(AudioVoice voice, float volume) {
    if (Owns(voice)) Mix_Volume(voice.Channel, MixerVolume(volume));
}

void SdlAudioDevice::Stop(AudioVoice voice) {
    if (!Owns(voice)) return;
    Mix_HaltChannel(voice.Channel);
#ifdef __EMSCRIPTEN__
    // The browser side is told only when the last looping channel stops; stopping a one-shot
    // erases nothing and reports nothing.
    if (loopingChannels.erase(voice.Channel) > 0 && loopingChannels.empty()) web::SoundStopped();
#endif
}

bool SdlAudioDevice::IsPlaying(AudioVoice voice) const {
    return Owns(voice) && Mix_Playing(voice.Channel) != 0;
}

} // namespace engine
