// Quorril's functions for sounds, music and the audio preferences. A sound is named by its id or by its file.
#include "assets/audio/audio_source_mgr.h"
#include "data/typed_rows.h"
#include "foundation/config/game_global.h"
#include "lua_api/quorril/quorril.h"
#include "lua_core/lua_rgs_helper.h"
#include "platform/engine/parts/audio.h"

namespace {

using Handle = AudioSourceMgr::Handle;

Handle PlaySound(const LuaValue& sound) {
    if (const auto* id = sound.As<double>()) return AudioSourceMgr::PlaySound(ToInt(*id));
    const auto* file = sound.As<std::string>();
    return file ? AudioSourceMgr::PlaySound(*file) : 0;
}

Handle PlayMusic(const LuaValue& music, bool loop) {
    const auto* file = music.As<std::string>();
    if (const auto* id = music.As<double>()) {
        if (const auto* row = mb_data_sound_list::Find(ToInt(*id))) file = &row->path;
    }
    return file && GameGlobal::SwitchMusic >= 1 ? AudioSourceMgr::PlayMusic(*file, loop) : 0;
}

void SetMuteMusic(Handle handle, LuaSlot mute) {
    if (const Ref<AudioSource> music = AudioSourceMgr::GetMusic(handle)) {
        music->SetMute(!Lua::IsArg(mute.index) || Lua::Get<bool>(mute.index));
    }
}

bool IsSoundPlaying(Handle handle) {
    const Ref<AudioSource> sound = AudioSourceMgr::GetSound(handle);
    return sound && sound->isPlaying();
}

}  // namespace

void GameMod::LuaToPlaySound::AddFunctions(LuaScope& quorril) {
    quorril.FunctionX("Game_PlaySound", PlaySound)
        .FunctionX("Game_StopSound", [](Handle handle) { AudioSourceMgr::StopSound(handle); })
        .FunctionX("Game_PlayMusic", PlayMusic)
        .FunctionX("Game_StopMusic", AudioSourceMgr::StopMusic)
        .FunctionX("Game_SetMuteMusic", SetMuteMusic)
        .FunctionX("Game_IsSoundPlaying", IsSoundPlaying)
        .FunctionX("Game_SetSoundEnable", GameGlobal::SetSoundEnable)
        .FunctionX("Game_SetMusicEnable", GameGlobal::SetMusicEnable)
        .FunctionX("Game_GetSoundEnable", GameGlobal::GetSoundEnable)
        .FunctionX("Game_GetMusicEnable", GameGlobal::GetMusicEnable)
        .FunctionX("Game_GetMusicVolume", GameGlobal::GetMusicVolume)
        .FunctionX("Game_GetSoundVolume", GameGlobal::GetSoundVolume)
        .FunctionX("Game_SetMusicVolume", GameGlobal::SetMusicVolume)
        .FunctionX("Game_SetSoundVolume", GameGlobal::SetSoundVolume);
}
