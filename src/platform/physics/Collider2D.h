#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;
class PhysicsBody;
class Rigidbody2D;

/// The base of the colliders: a shape on the body of the object's Rigidbody2D, or on a static
/// body of its own when the object has none. The shape exists while the collider is active and
/// enabled, follows the object's world scale, and answers the Physics2D queries (triggers too).
class Collider2D : public Component {
public:
    Collider2D();
    /// Copies the settings; the copy builds its own shape when it is enabled.
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    /// Centre of the shape relative to the object, in the object's local units.
    Vector2 offset() const { return m_offset; }
    void SetOffset(Vector2 offset);
    /// A trigger is found by queries but never pushes other bodies.
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    /// The rigidbody whose body carries this shape, or null when the shape has a static body.
    Rigidbody2D* attachedRigidbody() const { return m_rigidbody; }
    /// True when the world point lies inside the shape (false while the collider has no shape).
    bool OverlapPoint(Vector2 point) const;
    /// The Box2D fixture while the collider is active and enabled, else null.
    b2Fixture* fixture() const { return m_fixture; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Puts the shape on the right body again; a Rigidbody2D calls it when it comes or goes.
    void Rebuild();
    /// Refits the shape when the object's world scale changed since it was built.
    void SyncScale();
    /// The physics world is going away first: forget the shape without touching it.
    void ForgetFixture();

protected:
    /// Creates the concrete shape on the body from the prepared definition, scaled by `scale`.
    virtual b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, Vector2 scale) const = 0;
    /// Refits the shape after a change of its size.
    void ShapeChanged();

private:
    Vector2 m_offset;
    bool m_isTrigger = false;
    b2Fixture* m_fixture = nullptr;
    Rigidbody2D* m_rigidbody = nullptr;
    std::unique_ptr<PhysicsBody> m_ownBody;
    Vector2 m_builtScale;

    /// The body the shape belongs on now: the rigidbody's, else the static body of its own.
    b2Body* TargetBody() const;
    void CreateShape();
    void DestroyFixture();
    void AttachFixture(b2Body& body);
    Vector2 WorldScale() const;
};
