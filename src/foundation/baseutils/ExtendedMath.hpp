#pragma once

namespace vesk::foundation {

// Small numeric helpers; random integers come from the app's one random source.
class ExtendedMath {
public:
    static double abs(double value) { return value >= 0 ? value : -value; }
    // The larger of min and (the smaller of max and value); min when min exceeds max.
    static double clamp(double value, double min, double max);
    // A whole number from min to max inclusive, every value equally likely; the larger bound first.
    static int randomInRange(int max, int min);
    // 1 for a positive value, -1 for a negative one, 0 otherwise (also NaN).
    static int getSign(double value);
};

}  // namespace vesk::foundation
