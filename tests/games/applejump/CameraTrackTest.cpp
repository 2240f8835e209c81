// The side-following camera on a bare stage: limits, parallax offsets, the switch, and
// stages whose data leaves it nothing sensible to divide by or no offset for a layer.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "games/applejump/CameraTrackScript.h"
#include "platform/render/Camera.h"

namespace tt::test {
namespace {

// Builds a small stage in an otherwise bare world, moves a target about and checks where the
// camera and two parallax layers end up. Build wires the markers, target, layers and offsets into
// the script and runs the first frame; FollowTo then moves the target and runs one more, after
// which positions are read. Each test calls Build itself, because marker spacing and offsets
// differ between tests.
class CameraTrackTest : public EngineFixture {
protected:
    // Markers at 0 and 16, a target, and two layers; the camera starts at the left marker.
    void Build(float rightX = 16, std::vector<float> offsets = {-16, 4}) {
        World& w = world();
        camera = w.Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<Camera>();
        track = camera->AddComponent<CameraTrackScript>();
        GameObject* left = w.Create("Left");
        GameObject* right = w.Create("Right");
        right->SetLocalPosition({rightX, 0, 0});
        target = w.Create("Target");
        for (Vec3 at : {Vec3{0, 0, 0}, Vec3{2, -1, 0.5f}}) {
            GameObject* layer = w.Create("Layer");
            layer->SetLocalPosition(at);
            track->parallaxObjects.emplace_back(layer);
        }
        track->leftPos = left;
        track->rightPos = right;
        track->target = target;
        track->parallaxOffsets = std::move(offsets);
        track->horizontalOnly = true;
        camera->SetLocalPosition({0, 1.5f, -10});
        // The script's references must be filled in before this frame, since maxXDiff is checked
        // straight after Build.
        Frames(1);
    }
    Vec3 Layer(int i) { return track->parallaxObjects[static_cast<size_t>(i)]->position(); }
    void FollowTo(float x) {
        target->SetPosition({x, 3, 0});
        Frames(1);
    }

    GameObject* camera = nullptr;
    GameObject* target = nullptr;
    CameraTrackScript* track = nullptr;
};

TEST_F(CameraTrackTest, FollowsBetweenTheMarkersAndShiftsEachLayerByItsShare) {
    Build();
    EXPECT_FLOAT_EQ(track->maxXDiff, 16);
    EXPECT_TRUE(Log::Contains("max Diff=16"));
    struct Case {
        float target, camera;
    };
    // Going back to 4 after 30 shows that layers are placed from where they started: shifts added
    // up frame by frame would leave them elsewhere.
    for (Case c : {Case{7.5f, 7.5f}, Case{-5, 0}, Case{16, 16}, Case{30, 16}, Case{4, 4}}) {
        FollowTo(c.target);
        SCOPED_TRACE("target at " + std::to_string(c.target));
        EXPECT_EQ(camera->position(), Vec3(c.camera, 1.5f, -10)) << "only x follows, at once";
        // The camera's share of the 16-unit span scales each offset, which is then subtracted. At
        // 7.5 the share is 0.46875, so layer 0 sits at 0 + 7.5 and layer 1 at 2 - 1.875 = 0.125.
        const float ratio = c.camera / 16;
        EXPECT_EQ(Layer(0), Vec3(16 * ratio, 0, 0));
        EXPECT_EQ(Layer(1), Vec3(2 - 4 * ratio, -1, 0.5f));
    }
    EXPECT_TRUE(Log::Contains("xDiffRatio = 0.46875"));
    EXPECT_TRUE(Log::Contains("xDiffRatio = 1"));
}

TEST_F(CameraTrackTest, SwitchedOffItMovesNothing) {
    Build();
    track->horizontalOnly = false;
    FollowTo(9);
    EXPECT_EQ(camera->position(), Vec3(0, 1.5f, -10));
    EXPECT_EQ(Layer(1), Vec3(2, -1, 0.5f));
}

TEST_F(CameraTrackTest, MarkersAtOneSpotLeaveTheLayersWhereTheyWere) {
    // With both markers at 0 the share would be 0 / 0, which is NaN in floating point and would
    // spoil the layer positions.
    Build(0, {3, 5});
    FollowTo(5);
    EXPECT_EQ(camera->position().x, 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(std::isnan(Layer(i).x));
        EXPECT_EQ(Layer(i), i == 0 ? Vec3(0, 0, 0) : Vec3(2, -1, 0.5f));
    }
}

TEST_F(CameraTrackTest, ALayerWithoutAnOffsetStaysPut) {
    Build(16, {-16});
    // Half the span moves layer 0 by 16 * 0.5 = 8, while layer 1 has no entry in the offsets and
    // keeps its start.
    FollowTo(8);
    EXPECT_EQ(Layer(0), Vec3(8, 0, 0));
    EXPECT_EQ(Layer(1), Vec3(2, -1, 0.5f));
}

}  // namespace
}  // namespace tt::test
