/*
 * Reads each address from the settings at the moment it is needed, so a changed setting counts
 * from the next call. The Open functions return what ExternalLinks::Open reports.
 */
#include "app/AppLinks.h"

#include "platform/system/ExternalLinks.h"
#include "platform/system/Settings.h"

namespace tt {

std::string AppLinks::StoreLink() { return Settings::GetString(kStoreKey, "https://tallytown.example/app"); }
std::string AppLinks::PrivacyLink() { return Settings::GetString(kPrivacyKey, "https://tallytown.example/privacy"); }
std::string AppLinks::FeedbackLink() { return Settings::GetString(kFeedbackKey, "https://tallytown.example/feedback"); }

bool AppLinks::OpenStorePage() { return ExternalLinks::Open(StoreLink()); }
bool AppLinks::OpenPrivacyPolicy() { return ExternalLinks::Open(PrivacyLink()); }
bool AppLinks::OpenFeedbackForm() { return ExternalLinks::Open(FeedbackLink()); }

}  // namespace tt
