#pragma once

#include <cmath>

namespace vesk::foundation {

// Angle conversions.
class Geometry {
public:
    static constexpr double PI = 3.141592653589793;

    // Degrees to radians.
    static double degreeToRadions(double degrees) { return degrees * PI / 180.0; }
    // Radians to degrees.
    static double radianToDegree(double radians) { return radians * 180.0 / PI; }
    // Direction from p1 to p2 in degrees (-180..180), 0 along growing x, positive towards growing y.
    template <class P>
    static double degreeBetweenTwoPoints(const P& p1, const P& p2) {
        return radianToDegree(std::atan2(p2.y - p1.y, p2.x - p1.x));
    }
};

}  // namespace vesk::foundation
