/*
 * Encodes the picture into a byte vector through a custom SDL stream, then writes the bytes with
 * stdio. The file is opened only after encoding has worked, so a failed encode leaves an existing
 * file as it was.
 */
#include "platform/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tt {
namespace {
size_t Append(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1);
    const auto* p = static_cast<const unsigned char*>(data);
    bytes->insert(bytes->end(), p, p + size * count);
    // SDL expects the number of objects written, not of bytes.
    return count;
}

bool Encode(SDL_Surface* surface, std::vector<unsigned char>& bytes, std::string& error) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->write = Append;
    rw->hidden.unknown.data1 = &bytes;
    // The 0 leaves rw to be freed here.
    const bool ok = IMG_SavePNG_RW(surface, rw, 0) == 0;
    SDL_FreeRW(rw);
    if (!ok) error = std::string("cannot encode the picture: ") + IMG_GetError();
    return ok;
}
}  // namespace

bool PngFile::Save(SDL_Surface* surface, const std::string& path, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!Encode(surface, bytes, error)) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    errno = 0;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The call stands before "&& ok" so that it runs even after a failed write; so does fclose, or
    // the file would stay open.
    ok = std::fflush(f) == 0 && ok;
    // Saved before fclose can overwrite the first reason.
    int why = errno;
    ok = std::fclose(f) == 0 && ok;
    if (!why) why = errno ? errno : EIO;
    if (!ok) error = "cannot write " + path + ": " + std::strerror(why);
    return ok;
}

}  // namespace tt
