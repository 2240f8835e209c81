#pragma once
#include <string>

namespace tt {

// The app's outside addresses. Each is a text setting with a default, so a release can
// point them elsewhere without a new build.
class AppLinks {
public:
    static constexpr const char* kStoreKey = "storeLink";
    static constexpr const char* kPrivacyKey = "privacyLink";
    static constexpr const char* kFeedbackKey = "feedbackLink";

    static std::string StoreLink();
    static std::string PrivacyLink();
    static std::string FeedbackLink();

    static bool OpenStorePage();
    static bool OpenPrivacyPolicy();
    static bool OpenFeedbackForm();
};

}  // namespace tt
