#pragma once

namespace vesk::foundation {

// A vector drawing surface with paths: what Draw needs of a drawing context.
class IDrawSurface {
public:
    virtual ~IDrawSurface() = default;
    virtual void moveTo(double x, double y) = 0;
    virtual void lineTo(double x, double y) = 0;
    // A quadratic curve through the control point to the anchor point.
    virtual void curveTo(double controlX, double controlY, double anchorX, double anchorY) = 0;
};

}  // namespace vesk::foundation
