#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class AudioSource;
class Image;
class Text;

// The gallery's tabs and its sound list: shows one page at a time and plays the sound
// whose name was tapped, lighting up its label while it plays.
class GalleryController : public Component {
    TT_COMPONENT(GalleryController)
public:
    static constexpr const char* kHint = "Tap a name to hear it";
    struct Page {
        Ref<GameObject> content;  // under the page canvas
        Ref<GameObject> extra;    // shown with it (buttons, a world area); may be empty
        Ref<Image> tab;
    };
    std::vector<Page> pages;
    int shownPage = 0;

    struct SoundLabel {
        std::string name;
        Ref<Image> image;
    };
    std::vector<SoundLabel> sounds;
    Ref<AudioSource> player;
    Ref<Text> nowPlaying;

    void Start() override;
    void Update() override;
    void ShowPage(int index);
    void PlaySound(std::string name);
    void StopSound();

private:
    std::string playing_;
};

}  // namespace tt
