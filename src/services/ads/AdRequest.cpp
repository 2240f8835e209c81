/*
 * Collects the options of an ad load; each setter returns the same request, so calls can be
 * chained.
 */
#include "services/ads/AdRequest.h"

namespace tt {

AdRequest& AdRequest::AddTestDevice(std::string deviceId) {
    testDevices_.push_back(std::move(deviceId));
    return *this;
}

AdRequest& AdRequest::AddKeyword(std::string keyword) {
    keywords_.push_back(std::move(keyword));
    return *this;
}

// Passing false is still an answer, distinct from never calling this.
AdRequest& AdRequest::TagForChildDirectedTreatment(bool childDirected) {
    childDirected_ = childDirected;
    return *this;
}

AdRequest& AdRequest::SetGender(AdGender value) {
    gender_ = value;
    return *this;
}

}  // namespace tt
