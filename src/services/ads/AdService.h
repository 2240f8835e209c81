#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tt {

// Stand-in for a mobile advertising service on a machine that has none. It keeps the calls
// and the event flow of such a service but never serves an ad: every load fails, a frame
// later, with NoFillMessage(). Events are delivered on the main thread when the game pumps
// them with DispatchEvents().
class AdService {
public:
    // The emulator's test-device identifier.
    static constexpr const char* kSimulatorDevice = "SIMULATOR";

    static void Initialize(const std::string& applicationId);
    static bool IsInitialized();
    static const std::string& ApplicationId();

    // Queues an event for the next DispatchEvents().
    static void Post(std::function<void()> event);
    // Delivers the events queued before this call; events they post wait for the next call.
    static void DispatchEvents();
    static size_t PendingEvents();

    static std::string NoFillMessage();
    static void ResetForTests();

private:
    static inline std::string s_applicationId;
    static inline bool s_initialized = false;
    static inline std::vector<std::function<void()>> s_pending;
};

}  // namespace tt
