#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tt {

// The gender list of the advertising service's request options.
enum class AdGender { Unspecified = 0, Male = 1, Female = 2 };

// What an ad load asks for: test devices, keywords and audience options.
class AdRequest {
public:
    AdRequest& AddTestDevice(std::string deviceId);
    AdRequest& AddKeyword(std::string keyword);
    AdRequest& TagForChildDirectedTreatment(bool childDirected);
    AdRequest& SetGender(AdGender value);

    const std::vector<std::string>& testDevices() const { return testDevices_; }
    const std::vector<std::string>& keywords() const { return keywords_; }
    std::optional<bool> childDirected() const { return childDirected_; }
    std::optional<AdGender> gender() const { return gender_; }

private:
    std::vector<std::string> testDevices_;
    std::vector<std::string> keywords_;
    std::optional<bool> childDirected_;
    std::optional<AdGender> gender_;
};

}  // namespace tt
