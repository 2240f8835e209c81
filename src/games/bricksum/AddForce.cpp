/*
 * Turns the chosen force type into a vector and hands it to the object's Rigidbody2D, from Start
 * or when another component calls ApplyForce. The angle case overwrites forceToApply, so its
 * getter then returns the computed vector.
 */
#include "games/bricksum/AddForce.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody2D.h"

namespace tt {
namespace {
// Shortest text that reads back as the same float, e.g. "100" or "-4.371139e-06".
std::string Decimal(float v) {
    char buf[32];
    // to_chars writes no terminating zero, so the returned end pointer sets the string's length.
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}
}  // namespace

void AddForce::Start() {
    if (addForceOnStart) ApplyForce();
}

void AddForce::ApplyForce() {
    switch (forcetype) {
        case Forcetype::AngleForce: {
            // With maxForce 100, 90 degrees gives y = 100 and x about 6e-15, not exactly 0.
            const double radians = angle * std::numbers::pi / 180;
            forceToApply = {static_cast<float>(maxForce * std::cos(radians)),
                            static_cast<float>(maxForce * std::sin(radians))};
            Log::Line("force " + Decimal(forceToApply.x) + "," + Decimal(forceToApply.y));
            break;
        }
        case Forcetype::DirectForce: break;
        default: return;
    }
    if (auto* body = gameObject()->GetComponent<Rigidbody2D>()) body->AddForce(forceToApply);
}

}  // namespace tt
