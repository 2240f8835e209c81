#include "games/applejump/AppleJumpLevels.h"

#include <array>

namespace tt {
namespace {
using L = AppleJumpLevels;
constexpr float G = L::kOnFloor;
constexpr float P1 = L::kOnLowLedge;
constexpr float P2 = L::kOnHighLedge;
constexpr Vec2 W = L::kHedgeApple;

// Targets are 8-11, 13-16 and 20-23: each list covers its largest target and keeps three
// spare. Apples in the air are caught by a jump started anywhere in a wide stretch before
// them; ledges are long, so landing on one needs no fine timing. Apples in the air hang
// either low enough to be jumped right through or high enough never to be cleared.
const std::array<L::Layout, 3> kLevels{{
    {// A first walk: apples on the way, two small arches to jump into and a ledge to try.
     {{13.5f, L::kLowLedge, false}},
     {{-1.2f, G}, {0.8f, G}, {2.8f, G},
      {6.0f, -1.1f}, {7.0f, -0.1f}, {8.0f, -1.1f},
      {11.0f, G}, {W.x, W.y},
      {15.6f, -1.0f}, {16.6f, -0.1f}, {17.6f, -1.0f},
      {12.6f, G}, {13.5f, P1}, {4.6f, -0.8f}},
     {{-2.4f, false}, {4.4f, true}, {9.6f, false}, {14.0f, true}, {19.0f, false}}},
    {// Two ledges to hop onto, with apples under the first as well.
     {{10.0f, L::kLowLedge, true}, {18.5f, L::kLowLedge, false}},
     {{-1.0f, G}, {1.0f, G},
      {3.8f, -1.0f}, {4.8f, -0.1f}, {5.8f, -1.0f},
      {8.8f, P1}, {10.0f, P1}, {11.2f, P1}, {10.0f, G},
      {14.5f, -1.0f}, {15.5f, -0.1f},
      {17.5f, G}, {W.x, W.y},
      {18.1f, P1}, {18.9f, P1}, {-3.0f, -1.0f},
      {19.0f, G}, {7.0f, G}, {16.5f, -1.0f}},
     {{-2.2f, true}, {6.8f, false}, {13.2f, true}, {18.2f, false}}},
    {// A staircase: a low ledge leads up to a high one with the last apples on it.
     {{1.5f, L::kLowLedge, false}, {11.0f, L::kLowLedge, true}, {16.0f, L::kHighLedge, true}},
     {{-1.2f, G}, {0.6f, G}, {2.4f, G},
      {5.0f, -1.0f}, {6.0f, -0.1f}, {7.0f, -1.0f},
      {9.8f, P1}, {11.0f, P1}, {12.2f, P1}, {11.0f, G},
      {14.5f, -1.0f}, {16.5f, -1.0f},
      {19.5f, G}, {W.x, W.y}, {-3.0f, -1.0f},
      {1.1f, P1}, {1.9f, P1}, {3.6f, -1.0f},
      {8.0f, G}, {18.0f, G},
      {15.0f, P2}, {16.0f, P2}, {17.0f, P2},
      {-1.6f, -0.8f}, {13.0f, G}, {21.0f, G}},
     {{-2.6f, false}, {4.0f, true}, {8.6f, false}, {17.6f, true}}},
}};
}  // namespace

int AppleJumpLevels::Count() { return static_cast<int>(kLevels.size()); }

const AppleJumpLevels::Layout& AppleJumpLevels::Get(int level) { return kLevels.at(static_cast<size_t>(level)); }

}  // namespace tt
