/*
 * Stores padding values and raises the flag given at construction only when a value differs, so
 * setting equal padding again requests no new layout.
 */
#include "platform/ui/PaddedControl.hpp"

namespace vesk::platform {

void PaddedControl::setPadding(double v) {
    if (paddingTop_ == v && paddingRight_ == v && paddingBottom_ == v && paddingLeft_ == v) return;
    paddingTop_ = paddingRight_ = paddingBottom_ = paddingLeft_ = v;
    invalidate(paddingInvalidation_);
}

void PaddedControl::setPad(double& field, double v) {
    if (field == v) return;
    field = v;
    invalidate(paddingInvalidation_);
}

}  // namespace vesk::platform
