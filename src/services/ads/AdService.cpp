/*
 * Holds the service's static state and a queue of callbacks, which Post fills and DispatchEvents
 * runs in the order they came.
 */
#include "services/ads/AdService.h"

namespace tt {

void AdService::Initialize(const std::string& applicationId) {
    s_applicationId = applicationId;
    s_initialized = true;
}

bool AdService::IsInitialized() { return s_initialized; }
const std::string& AdService::ApplicationId() { return s_applicationId; }

void AdService::Post(std::function<void()> event) { s_pending.push_back(std::move(event)); }

void AdService::DispatchEvents() {
    // Taking the whole queue first lets an event call Post without changing the vector being
    // walked.
    auto due = std::move(s_pending);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    s_pending.clear();
    for (auto& event : due) event();
}

size_t AdService::PendingEvents() { return s_pending.size(); }

std::string AdService::NoFillMessage() { return "No ad available: this build has no advertising service"; }

void AdService::ResetForTests() {
    s_applicationId.clear();
    s_initialized = false;
    s_pending.clear();
}

}  // namespace tt
