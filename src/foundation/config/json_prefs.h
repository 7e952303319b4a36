// Objects that keep their fields in a JSON file of the "cfg/" folder, and the player's preferences among them.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/engine/system/engine.h"

// A failure to read or to write is logged, and the object keeps the values that it has. A file that cannot be read
// is kept aside under its UnreadableName.
class UJsonBaseC {
public:
    virtual ~UJsonBaseC() = default;

    virtual void Save();
    void Flush() { Save(); }
    // Once at the end of the frame, however many changes it made.
    void SaveAtEndOfFrame();

protected:
    // The file is the name with ".txt".
    explicit UJsonBaseC(std::string_view name);

    // Overwrites the fields that the file has, if there is one: all of them, or none when one cannot be read.
    void Load();
    // Into a copy of the object, which ReadWhole takes only once every field has been read.
    virtual void ReadFields(const nlohmann::ordered_json& object) = 0;
    virtual void WriteFields(nlohmann::ordered_json& object) const = 0;

private:
    virtual void ReadWhole(const nlohmann::ordered_json& object) = 0;

    std::string mConfigUri;
    // False once a file that could not be read could not be moved aside either: saving would lose it.
    bool mWritable = true;
    bool mSaveDue = false;
};

// One T, loaded on first use and kept until the engine ends.
template <class T>
class UJsonBase : public UJsonBaseC {
public:
    static T& GetInstance() {
        if (!mInstance) {
            Engine::Get().AtShutdown([] { mInstance.reset(); });
            mInstance = std::make_unique<T>();
            mInstance->Load();
        }
        return *mInstance;
    }

protected:
    using UJsonBaseC::UJsonBaseC;

private:
    void ReadWhole(const nlohmann::ordered_json& object) final {
        T read = static_cast<const T&>(*this);
        static_cast<UJsonBase&>(read).ReadFields(object);
        static_cast<T&>(*this) = std::move(read);
    }

    static inline std::unique_ptr<T> mInstance;
};

class JsonGamePrefs final : public UJsonBase<JsonGamePrefs> {
public:
    JsonGamePrefs() : UJsonBase("JsonGamePrefs") {}

    bool mEnableMusic = true;
    bool mEnableSound = true;
    bool mEnableVoice = true;
    // Percents.
    int mMusicVolume = 30;
    int mSoundVolume = 100;
    int mVoiceVolume = 100;

private:
    void ReadFields(const nlohmann::ordered_json& object) override;
    void WriteFields(nlohmann::ordered_json& object) const override;
};
