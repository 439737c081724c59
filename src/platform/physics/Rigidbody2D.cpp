/*
 * Keeps the physics settings of an object and applies them to a Box2D body that lives from
 * OnEnable to OnDisable. Setters store the value and forward it when a body exists, so settings
 * made earlier reach the body in OnEnable. The object's colliders are rebuilt when the body comes
 * or goes, and the mass is applied again after shape or type changes because Box2D recomputes it
 * from the shapes.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsBody.h"

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Behaviour<Rigidbody2D>(other),
      m_bodyType(other.m_bodyType),
      m_mass(other.m_mass),
      m_gravityScale(other.m_gravityScale),
      m_drag(other.m_drag),
      m_angularDrag(other.m_angularDrag),
      m_simulated(other.m_simulated) {}

Rigidbody2D::~Rigidbody2D() = default;

b2Body* Rigidbody2D::body() const { return m_body ? m_body->body() : nullptr; }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    m_bodyType = type;
    if (!m_body) return;
    m_body->SetType(type);
    // Box2D's SetType resets the mass to the one derived from the shapes, so the requested mass is
    // put back.
    ApplyMass();
}

void Rigidbody2D::SetMass(float mass) {
    // Zero, negative and NaN all become 0.0001; Box2D would turn a mass of zero or less into 1 kg.
    m_mass = mass > 0 ? mass : 1e-4f;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    m_gravityScale = scale;
    if (b2Body* b = body()) b->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag) {
    m_drag = drag;
    if (b2Body* b = body()) b->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    m_angularDrag = drag;
    if (b2Body* b = body()) b->SetAngularDamping(drag);
}

Vector2 Rigidbody2D::velocity() const {
    // The simulation changes the live value, so m_velocity counts only while there is no body.
    if (b2Body* b = body()) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return m_velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    m_velocity = velocity;
    if (b2Body* b = body()) b->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::angularVelocity() const {
    if (b2Body* b = body()) return b->GetAngularVelocity() * Mathf::Rad2Deg;
    return m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    m_angularVelocity = degreesPerSecond;
    if (b2Body* b = body()) b->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    m_simulated = simulated;
    if (b2Body* b = body()) b->SetEnabled(simulated);
}

void Rigidbody2D::AddForce(Vector2 force) {
    // Without a body the force is dropped, not stored. The true wakes a sleeping body, which would
    // otherwise ignore the force.
    if (b2Body* b = body()) b->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::OnEnable() {
    m_body = std::make_unique<PhysicsBody>(*transform(), m_bodyType);
    // Without a physics world m_body is set but holds no Box2D body, and the component stays
    // inert.
    if (!m_body->body()) return;
    ApplySettings();
    RebuildColliders();
    // Comes after the colliders are rebuilt, since the inertia is derived from their shapes.
    ApplyMass();
}

void Rigidbody2D::OnDisable() {
    // The colliders move to bodies of their own (or go) while this body still exists.
    std::unique_ptr<PhysicsBody> leaving = std::move(m_body);
    RebuildColliders();
    m_velocity = {};
    m_angularVelocity = 0;
}

void Rigidbody2D::OnDestroy() {
    // A component already disabled has no m_body, so the teardown does not run twice.
    if (m_body) OnDisable();
}

void Rigidbody2D::OnShapesChanged() { ApplyMass(); }

void Rigidbody2D::ApplySettings() {
    b2Body& b = *m_body->body();
    b.SetGravityScale(m_gravityScale);
    b.SetLinearDamping(m_drag);
    b.SetAngularDamping(m_angularDrag);
    b.SetLinearVelocity(b2Vec2(m_velocity.x, m_velocity.y));
    b.SetAngularVelocity(m_angularVelocity * Mathf::Deg2Rad);
    b.SetEnabled(m_simulated);
}

void Rigidbody2D::ApplyMass() {
    b2Body* b = body();
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from density and area; scale that to the mass asked for, keeping the
    // centre and the shape of the inertia.
    b->ResetMassData();
    b2MassData data;
    b->GetMassData(&data);
    // If the shapes give mass 4 and inertia 2 and m_mass is 1, the factor is 0.25 and the inertia
    // becomes 0.5. With no mass from shapes the division is skipped.
    if (data.mass > 0) data.I *= m_mass / data.mass;
    data.mass = m_mass;
    b->SetMassData(&data);
}

void Rigidbody2D::RebuildColliders() {
    // The list is complete before the first Rebuild, so nothing a rebuild does can disturb the
    // walk over the components.
    std::vector<Collider2D*> colliders;
    for (int i = 0; i < gameObject()->componentCount(); ++i)
        if (auto* c = dynamic_cast<Collider2D*>(gameObject()->ComponentAt(i))) colliders.push_back(c);
    for (Collider2D* c : colliders) c->Rebuild();
}
