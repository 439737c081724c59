#pragma once

/// How a body moves: Dynamic under forces and gravity, Kinematic only by its velocity or its
/// transform, Static never (it only collides and answers queries).
enum class RigidbodyType2D { Dynamic, Kinematic, Static };
