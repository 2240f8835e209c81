#pragma once
#include <map>
#include <memory>

#include "platform/physics/detail/JointRecord.h"

class b2Body;
class b2World;

namespace tt {

class BodyTable;
class Joint2D;

// The engine joints of every Joint2D, made once both of its bodies exist and remade when
// either body is replaced.
class JointTable {
public:
    void Register(const Joint2D* joint);
    void Sync(b2World& world, const BodyTable& bodies);
    void DropBody(b2World& world, const b2Body* body);  // joints on a body about to be destroyed
    void ForgetEngine();

private:
    void Destroy(b2World& world, JointRecord& rec);
    b2Body* Ground(b2World& world);
    b2Body* OtherBody(b2World& world, const BodyTable& bodies, const Joint2D& joint);

    std::map<ComponentKey, std::unique_ptr<JointRecord>> records_;
    b2Body* ground_ = nullptr;  // the fixed end of joints with nothing connected
};

}  // namespace tt
