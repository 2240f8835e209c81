#pragma once
#include <string>

struct SDL_Surface;

namespace tt {

// Saves a surface as a PNG file. SDL_image ignores failed writes, so the picture is encoded
// in memory first and written with every error checked: a full disk is a failure, with
// the reason, never a silent success.
class PngFile {
public:
    static bool Save(SDL_Surface* surface, const std::string& path, std::string& error);
};

}  // namespace tt
