/*
 * Checks a web address, then either hands it to the system's browser or only logs it. Open runs
 * the address check first, so a refused address is neither logged as opened nor remembered.
 */
#include "platform/system/ExternalLinks.h"

#include <SDL.h>

#include <cstring>

#include "platform/core/Log.h"

namespace tt {

bool ExternalLinks::IsSafeUrl(const std::string& url) {
    const std::string_view u(url);
    size_t rest = u.rfind("https://", 0) == 0 ? 8 : u.rfind("http://", 0) == 0 ? 7 : 0;
    if (rest == 0 || u.size() <= rest) return false;
    // Spaces, control characters and bytes outside ASCII are refused anywhere in the address.
    for (char c : u)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f) return false;
    return true;
}

bool ExternalLinks::CanLaunch() {
    if (s_forced) return *s_forced;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) return false;
    return SDL_GetKeyboardFocus() != nullptr || SDL_GetMouseFocus() != nullptr;
}

bool ExternalLinks::Open(const std::string& url) {
    if (!IsSafeUrl(url)) {
        Log::Warning("refused to open \"" + url + "\": only http:// and https:// addresses are opened");
        return false;
    }
    if (!CanLaunch()) {
        Log::Line("would open " + url);
        s_last = url;
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("could not open " + url + ": " + SDL_GetError());
        return false;
    }
    s_last = url;
    return true;
}

}  // namespace tt
