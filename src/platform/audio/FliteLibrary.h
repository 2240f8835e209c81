#pragma once
#include <memory>
#include <string>

struct cst_features_struct;
struct cst_voice_struct;
struct cst_wave_struct;

namespace tt {

// flite and its voice "slt", opened when the first line is prepared rather than at start-up:
// the voice alone is 4 MB with some 40 000 relocations, which every start would otherwise
// load and fix up before the first frame. The browser build links them in.
class FliteLibrary {
public:
    // Debian's name for the voice's library, which brings flite itself along.
    static constexpr const char* kVoiceLibrary = "libflite_cmu_us_slt.so.1";

    // The process's one copy, opened and initialised on the first call, from any thread. Null,
    // with the reason, when it cannot be opened; the reason stays the same for later calls.
    static const FliteLibrary* Get(std::string& error);
    // Opens a library of that name (tests name one that is missing). What it opened is never
    // closed: flite keeps its voices in static tables.
    static std::unique_ptr<FliteLibrary> Open(const char* voiceLibrary, std::string& error);

    cst_voice_struct* (*registerVoice)(const char* voxdir) = nullptr;
    void (*unregisterVoice)(cst_voice_struct* voice) = nullptr;
    void (*setFloat)(cst_features_struct* features, const char* name, float value) = nullptr;
    cst_wave_struct* (*textToWave)(const char* text, cst_voice_struct* voice) = nullptr;
    void (*deleteWave)(cst_wave_struct* wave) = nullptr;
};

}  // namespace tt
