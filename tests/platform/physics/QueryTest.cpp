/*
 * Checks which collider a Physics2D point query returns, by placing colliders and probing points
 * inside and outside them. The cases cover layer masks, switched-off and destroyed colliders, draw
 * order among overlapping ones, and shapes that follow their object's transform. Most queries run
 * straight after a change with no frame in between, so they depend on the physics side catching up
 * at query time. Piece builds the usual one-unit box without a body.
 */
#include "PhysicsFixture.h"
#include "platform/render/Camera.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace tt::test {
namespace {

class QueryTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        PhysicsLayers::Define(8, "Coins");
        PhysicsLayers::Define(9, "Notes");
    }
    Collider2D* Piece(const std::string& name, int layer, Vec3 at = {}) {
        GameObject* go = Box(name, at.xy(), {1, 1});
        // Box takes a 2D position, so the full one is set again to carry z, which breaks ties
        // between overlapping colliders.
        go->SetPosition(at);
        go->layer = layer;
        return go->GetComponent<BoxCollider2D>();
    }
};

TEST_F(QueryTest, PointQueryKeepsToTheMaskAndSkipsSwitchedOffColliders) {
    Collider2D* coin = Piece("Coin", 8);
    Collider2D* note = Piece("Note", 9);
    Collider2D* plain = Piece("Plain", 0);
    LayerMask coins = LayerMask::GetMask({"Coins"});
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}, coins), coin);
    // A name that was never defined adds nothing to the mask and does not spoil the rest of it:
    // Note is still found through "Notes".
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}, LayerMask::GetMask({"Notes", "Nonsense"})), note);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}, LayerMask::Nothing()), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);

    coin->enabled = false;
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}, coins), nullptr);
    note->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.2f, 0.2f}), (std::vector<Collider2D*>{plain}));
    // Destroyed this frame: gone from queries at once, though the object lives until the
    // end of the frame.
    world().Destroy(plain);
    // Coin is disabled and Note inactive at this point, so the empty answer depends on Plain
    // alone.
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), nullptr);
    // Switched back on first, so that the destruction, and not the disabled flag, is what hides
    // the collider below.
    coin->enabled = true;
    world().Destroy(static_cast<Component*>(coin));
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), nullptr);
}

TEST_F(QueryTest, OverlappingCollidersAnswerTopmostFirst) {
    struct Look {
        const char* layer;
        int order;
        float z;
    };
    struct Case {
        const char* name;
        Look first, second;
        const char* top;
    } cases[] = {
        {"higher sorting layer", {"Props", 0, 0}, {"Default", 5, 0}, "A"},
        {"higher order in layer", {"Props", 1, 0}, {"Props", 2, 0}, "B"},
        {"nearer the camera", {"Props", 1, -1}, {"Props", 1, 0}, "A"},
        {"same look: the later one", {"Props", 1, 0}, {"Props", 1, 0}, "B"},
    };
    // A is created before B, which is what the last case relies on: with equal layer, order and z
    // the answer is B. In the first case A wins with order 0 against 5, because the sorting layer
    // is compared before the order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto [name, look] : {std::pair{"A", c.first}, std::pair{"B", c.second}}) {
            Collider2D* col = Piece(name, 0, {0, 0, look.z});
            auto* sprite = col->gameObject()->AddComponent<SpriteRenderer>();
            sprite->sortingLayerName = look.layer;
            sprite->sortingOrder = look.order;
        }
        Collider2D* hit = Physics2D::OverlapPoint({0, 0});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->gameObject()->name, c.top);
        for (GameObject* root : world().Roots()) world().Destroy(root);
        // Destroyed objects live until the end of the frame, so one frame passes before the next
        // case creates its own A and B.
        Frames(1);
    }
}

TEST_F(QueryTest, QueriesSeeObjectsWhereTheyAreNow) {
    Collider2D* coin = Piece("Coin", 0);
    coin->gameObject()->SetPosition({4, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // The box now covers x from 3.5 to 4.5 and y from 0.5 to 1.5, so this point is just inside its
    // corner.
    EXPECT_EQ(Physics2D::OverlapPoint({4.4f, 1.4f}), coin);

    Camera* cam = world().Create("Camera")->AddComponent<Camera>();
    cam->gameObject()->tag = "MainCamera";
    cam->gameObject()->SetPosition({3, 0});
    Vec2 screen = Camera::main()->WorldToScreenPoint({4.2f, 1.2f, 0});
    EXPECT_EQ(Physics2D::ColliderAtScreenPoint(screen), coin);
    // Coin was placed on layer 0, so a mask of "Notes" leaves it out although the point hits it.
    EXPECT_EQ(Physics2D::ColliderAtScreenPoint(screen, LayerMask::GetMask({"Notes"})), nullptr);
}

// Outlines follow the object's world scale and turn; shapes the engine cannot take (a
// collider scaled to nothing) simply are not there until they grow back.
TEST_F(QueryTest, ShapesFollowScaleTurnAndOutline) {
    GameObject* parent = world().Create("Parent");
    parent->SetLocalScale({2, 2, 1});
    GameObject* box = Box("Box", {0, 0}, {1, 0.5f});
    // With false the box keeps its local transform, so the parent's scale applies: 1 by 0.5
    // becomes 2 by 1 before the turn. That is why (0.4, 0.9) hits and (0.9, 0.4) misses.
    box->SetParent(parent, false);
    box->SetLocalRotation(90);  // 1 wide and 2 tall in the world
    GameObject* ell = world().Create("Ell");
    ell->SetPosition({10, 0});
    // An L shape without its upper right square: (11.5, 1.5) falls in the notch and must miss,
    // which a bounding box or convex hull test would not both get right with the neighbouring
    // probes.
    ell->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    GameObject* ring = Ball("Ring", {-10, 0}, 0.5f, std::nullopt);
    // The radius becomes 0.5 * 3 = 1.5, so 1.4 above the centre hits and 1.6 to the left misses.
    ring->SetLocalScale({1, 3, 1});  // a circle takes the larger factor
    struct Probe {
        Vec2 at;
        const char* hit;
    } probes[] = {
        {{0.4f, 0.9f}, "Box"},    {{0.9f, 0.4f}, "none"},  {{10.5f, 1.5f}, "Ell"}, {{11.5f, 0.5f}, "Ell"},
        {{11.5f, 1.5f}, "none"}, {{-10, 1.4f}, "Ring"},   {{-11.6f, 0}, "none"},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.at.x << "," << p.at.y);
        Collider2D* hit = Physics2D::OverlapPoint(p.at);
        EXPECT_EQ(hit ? hit->gameObject()->name : "none", p.hit);
    }
    parent->SetLocalScale({0, 0, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // Runs whole frames while the shape is collapsed, so the simulation has to cope with it as
    // well as the query.
    Frames(3);
    parent->SetLocalScale({1, 1, 1});
    // At parent scale 1 the turned box is 0.5 wide and 1 tall, reaching 0.25 sideways and 0.5 up,
    // so the probe is inside again.
    EXPECT_NE(Physics2D::OverlapPoint({0.1f, 0.4f}), nullptr);
}

}  // namespace
}  // namespace tt::test
