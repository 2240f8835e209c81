// Writes every sound of the bank (or the named ones) as WAV files so they can be listened to.
//   tt_sound_export OUTDIR [NAME...]
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "WavWriter.h"
#include "content/sounds/SoundCatalog.h"
#include "platform/audio/SoundBank.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [NAME...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // A directory that already exists is no error, so exporting again into the same place works.
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", dir.c_str(), error.message().c_str());
        return 1;
    }
    tt::SoundBank::SetCatalog(tt::SoundCatalog());
    // With only OUTDIR given both ends of the range are equal, so the list is empty and the bank's
    // own names are used.
    std::vector<std::string> names(argv + 2, argv + argc);
    if (names.empty()) names = tt::SoundBank::Names();

    tt::SoundBank bank;
    int failures = 0;
    for (const std::string& name : names) {
        const tt::AudioClip* clip = bank.Get(name);
        const std::filesystem::path path = dir / (name + ".wav");
        // The null test comes first, so Write is reached only with a clip. Either failure is
        // counted and the loop goes on, so one bad name does not stop the rest but still makes the
        // exit status 1.
        if (clip == nullptr || !tt::WavWriter::Write(path.string(), clip->Samples(), clip->SampleRate())) {
            ++failures;
            continue;
        }
        std::printf("%-16s %6.2f s  peak %.3f  %s\n", name.c_str(), clip->Length(), clip->Peak(), path.c_str());
    }
    return failures == 0 ? 0 : 1;
}
