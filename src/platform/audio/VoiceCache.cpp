/*
 * Maps a line's text to its clip and keeps a running total of sample bytes. Each public method
 * here takes mutex_, while Trim relies on Insert already holding it, as the mutex is not
 * recursive. Age is a counter raised by Find and Insert, not a time.
 */
#include "platform/audio/VoiceCache.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"

namespace tt {

std::size_t VoiceCache::SizeOf(const AudioClip& clip) { return clip.FrameCount() * sizeof(float); }

std::shared_ptr<const AudioClip> VoiceCache::Find(const std::string& text) {
    std::lock_guard lock(mutex_);
    auto it = lines_.find(text);
    if (it == lines_.end()) return nullptr;
    it->second.lastUse = ++clock_;
    return it->second.clip;
}

bool VoiceCache::Contains(const std::string& text) const {
    std::lock_guard lock(mutex_);
    return lines_.find(text) != lines_.end();
}

void VoiceCache::Insert(const std::string& text, std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    std::lock_guard lock(mutex_);
    Entry& entry = lines_[text];
    // Replacing a line gives back the old clip's bytes first; a new entry has no clip yet.
    if (entry.clip) bytes_ -= SizeOf(*entry.clip);
    bytes_ += SizeOf(*clip);
    entry.clip = std::move(clip);
    // Stamped before Trim, which would otherwise see lastUse 0 and drop the new line first.
    entry.lastUse = ++clock_;
    Trim();
}

void VoiceCache::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
    bytes_ = 0;
}

std::size_t VoiceCache::Bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

std::size_t VoiceCache::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
}

// The newest line always stays, even one larger than the whole budget.
void VoiceCache::Trim() {
    while (bytes_ > budget_ && lines_.size() > 1) {
        auto oldest = std::min_element(lines_.begin(), lines_.end(),
                                       [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        bytes_ -= SizeOf(*oldest->second.clip);
        lines_.erase(oldest);
    }
}

}  // namespace tt
