#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace tt {

class AudioClip;

// Spoken lines ready to play, by their text; shared by the game and the voice's worker thread.
// It holds at most a budget of sample bytes and lets the least recently used lines go first.
// A clip handed out lives on with whoever holds it, so dropping a line never cuts it short.
class VoiceCache {
public:
    explicit VoiceCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

    // Null when the line is not here; a hit counts as a use.
    std::shared_ptr<const AudioClip> Find(const std::string& text);
    bool Contains(const std::string& text) const;
    void Insert(const std::string& text, std::shared_ptr<const AudioClip> clip);
    void Clear();

    std::size_t Bytes() const;
    std::size_t Lines() const;
    std::size_t Budget() const { return budget_; }

private:
    struct Entry {
        std::shared_ptr<const AudioClip> clip;
        std::uint64_t lastUse = 0;
    };
    void Trim();
    static std::size_t SizeOf(const AudioClip& clip);

    mutable std::mutex mutex_;
    std::map<std::string, Entry, std::less<>> lines_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
};

}  // namespace tt
