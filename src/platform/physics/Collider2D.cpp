/*
 * Keeps one Box2D fixture in step with the collider's state. Enabling goes through Rebuild, which
 * picks the rigidbody's body or a static one of its own and attaches the shape there; disabling
 * takes it away again. Changes of offset, size or scale go through ShapeChanged, which replaces
 * the fixture on the same body. The rigidbody is told each time a shape is attached or destroyed.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
constexpr float kDefaultFriction = 0.4f;
}

Collider2D::Collider2D() = default;

// Fixture, rigidbody and own body are left at their defaults, so a copy never shares the
// original's shape.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), m_offset(other.m_offset), m_isTrigger(other.m_isTrigger) {}

// OnDestroy has removed the shape by now; a static body of its own goes with m_ownBody.
Collider2D::~Collider2D() = default;

void Collider2D::SetOffset(Vector2 offset) {
    m_offset = offset;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
    m_isTrigger = trigger;
    // The sensor flag can change on the live fixture, so no refit is needed.
    if (m_fixture) m_fixture->SetSensor(trigger);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return m_fixture && m_fixture->TestPoint(b2Vec2(point.x, point.y));
}

void Collider2D::OnEnable() { Rebuild(); }

void Collider2D::OnDisable() {
    // The fixture goes first: destroying it needs its body, and m_rigidbody must still be set to
    // be told.
    DestroyFixture();
    m_rigidbody = nullptr;
    m_ownBody.reset();
}

// Harmless after an earlier OnDisable, as each step accepts that nothing is left.
void Collider2D::OnDestroy() { OnDisable(); }

void Collider2D::Rebuild() {
    // An object coming on enables its rigidbody, which builds this shape, and then this
    // collider: building the same shape again would cost a second pass through the broad phase.
    if (isActiveAndEnabled() && m_fixture && m_fixture->GetBody() == TargetBody() && WorldScale() == m_builtScale)
        return;
    DestroyFixture();
    if (isActiveAndEnabled()) {
        CreateShape();
        return;
    }
    m_rigidbody = nullptr;
    m_ownBody.reset();
}

void Collider2D::ShapeChanged() {
    // Without a shape there is nothing to refit; the next build reads the new values.
    if (!m_fixture) return;
    b2Body* body = m_fixture->GetBody();
    DestroyFixture();
    AttachFixture(*body);
}

void Collider2D::SyncScale() {
    if (m_fixture && !(WorldScale() == m_builtScale)) ShapeChanged();
}

void Collider2D::ForgetFixture() {
    m_fixture = nullptr;
    m_rigidbody = nullptr;
}

// Uses the same choice as CreateShape but creates nothing; null means no body exists yet, so
// Rebuild goes on to build.
b2Body* Collider2D::TargetBody() const {
    const Rigidbody2D* rb = gameObject()->GetComponent<Rigidbody2D>();
    if (rb && rb->isActiveAndEnabled() && rb->body()) return rb->body();
    return m_ownBody ? m_ownBody->body() : nullptr;
}

void Collider2D::CreateShape() {
    Rigidbody2D* rb = gameObject()->GetComponent<Rigidbody2D>();
    b2Body* target = nullptr;
    if (rb && rb->isActiveAndEnabled() && rb->body()) {
        // A static body left from before is dropped once a rigidbody takes over. Rebuild has
        // already destroyed the fixture that was on it.
        m_ownBody.reset();
        m_rigidbody = rb;
        target = rb->body();
    } else {
        m_rigidbody = nullptr;
        if (!m_ownBody) m_ownBody = std::make_unique<PhysicsBody>(*transform(), RigidbodyType2D::Static);
        target = m_ownBody->body();
    }
    if (target) AttachFixture(*target);
}

void Collider2D::AttachFixture(b2Body& body) {
    b2FixtureDef def;
    def.density = 1;
    def.friction = kDefaultFriction;
    def.isSensor = m_isTrigger;
    // Leads from a fixture back to its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // Remembered so that SyncScale and Rebuild can tell whether the shape still fits.
    m_builtScale = WorldScale();
    m_fixture = CreateFixture(body, def, m_builtScale);
    if (m_rigidbody) m_rigidbody->OnShapesChanged();
}

void Collider2D::DestroyFixture() {
    if (!m_fixture) return;
    m_fixture->GetBody()->DestroyFixture(m_fixture);
    // Cleared before the rigidbody is told, so it no longer finds the destroyed fixture here.
    m_fixture = nullptr;
    if (m_rigidbody) m_rigidbody->OnShapesChanged();
}

Vector2 Collider2D::WorldScale() const { return transform()->lossyScale().xy(); }
