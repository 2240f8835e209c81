/*
 * Fills a table of function pointers to flite and its voice, linked in directly in the browser
 * build and looked up with dlopen and dlsym elsewhere. Get runs Open once and shares the result,
 * while a direct call to Open makes a separate table. A failed Open returns null with the reason
 * in error.
 */
#include "platform/audio/FliteLibrary.h"

#include <flite/flite.h>

#include <memory>

#ifdef __EMSCRIPTEN__
// The voice's registration is not declared in flite's public headers.
extern "C" cst_voice* register_cmu_us_slt(const char* voxdir);
extern "C" void unregister_cmu_us_slt(cst_voice* voice);
#else
#include <dlfcn.h>
#endif

namespace tt {
namespace {

#ifndef __EMSCRIPTEN__
template <typename F>
bool Find(void* handle, const char* name, F& out, std::string& error) {
    // A missing symbol leaves out null and its name in error.
    out = reinterpret_cast<F>(dlsym(handle, name));
    if (!out) error = std::string("no ") + name + " in it";
    return out != nullptr;
}
#endif

struct Opened {
    std::unique_ptr<FliteLibrary> library;
    std::string error;
};

}  // namespace

const FliteLibrary* FliteLibrary::Get(std::string& error) {
    // Kept past the static destructors: a synthesiser held in another static may go after it.
    static const Opened* opened = [] {
        auto* o = new Opened;
        o->library = Open(kVoiceLibrary, o->error);
        return o;
    }();
    // Overwrites the caller's string on each call, leaving it empty after a successful opening.
    error = opened->error;
    return opened->library.get();
}

std::unique_ptr<FliteLibrary> FliteLibrary::Open(const char* voiceLibrary, std::string& error) {
    auto l = std::make_unique<FliteLibrary>();
#ifdef __EMSCRIPTEN__
    (void)voiceLibrary;
    l->registerVoice = register_cmu_us_slt;
    l->unregisterVoice = unregister_cmu_us_slt;
    l->setFloat = feat_set_float;
    l->textToWave = flite_text_to_wave;
    l->deleteWave = delete_wave;
    flite_init();
#else
    void* handle = dlopen(voiceLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = why ? why : std::string("cannot open ") + voiceLibrary;
        return nullptr;
    }
    int (*init)() = nullptr;
    // dlsym also searches the libraries this one depends on, so flite's own functions are found
    // through the voice's handle. The chain stops at the first missing name, which error then
    // holds.
    bool found = Find(handle, "flite_init", init, error) && Find(handle, "register_cmu_us_slt", l->registerVoice, error) &&
                 Find(handle, "unregister_cmu_us_slt", l->unregisterVoice, error) &&
                 Find(handle, "feat_set_float", l->setFloat, error) &&
                 Find(handle, "flite_text_to_wave", l->textToWave, error) && Find(handle, "delete_wave", l->deleteWave, error);
    if (!found) {
        error = std::string(voiceLibrary) + ": " + error;
        dlclose(handle);
        return nullptr;
    }
    // Runs only once every symbol is found, so a library closed above was never initialised.
    init();
#endif
    return l;
}

}  // namespace tt
