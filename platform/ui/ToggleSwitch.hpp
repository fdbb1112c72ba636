#pragma once

#include <memory>
#include <string>

#include "platform/ui/Button.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/PointerInput.hpp"

namespace vesk::platform {

class StyleNameFunctionStyleProvider;

// An on/off switch: a thumb over a track. A tap toggles it; dragging the thumb sets it by the side the
// thumb is let go on. With the split track layout an on track runs up to the thumb and an off track from
// it. Every change raises "change". The thumb and tracks are buttons carrying the kit's style names.
class ToggleSwitch : public Control {
public:
    // One track under the whole switch, or two that meet at the thumb.
    enum class TrackLayoutMode { SINGLE, SPLIT };

    // The style names the kit gives the thumb and the tracks.
    static inline const std::string DEFAULT_CHILD_STYLE_NAME_THUMB = "vesk-toggle-switch-thumb";
    static inline const std::string DEFAULT_CHILD_STYLE_NAME_ON_TRACK = "vesk-toggle-switch-on-track";
    static inline const std::string DEFAULT_CHILD_STYLE_NAME_OFF_TRACK = "vesk-toggle-switch-off-track";
    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;

    // A switch that is off.
    ToggleSwitch();

    // On (true) or off.
    bool isSelected() const { return selected_; }
    void setIsSelected(bool v);
    // One track or two.
    TrackLayoutMode trackLayoutMode() const { return trackMode_; }
    void setTrackLayoutMode(TrackLayoutMode v);
    // The parts, made at the first validation.
    Button* thumb() const { return thumb_.get(); }
    Button* onTrack() const { return onTrack_.get(); }
    Button* offTrack() const { return offTrack_.get(); }

    // The whole switch takes touches, never its parts.
    DisplayObject* hitTest(const Point& localPoint, bool forTouch = false) override;
    void dispose() override;

protected:
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override;
    void draw() override;

private:
    // Taps toggle; a dragged thumb decides by the side it is let go on.
    void onTouch(Event& event);
    // A thumb or track button carrying a kit style name.
    std::shared_ptr<Button> makePart(const std::string& styleName);
    // Puts the thumb at x and lets the tracks meet under it.
    void placeThumb(double x);

    bool selected_ = false;
    TrackLayoutMode trackMode_ = TrackLayoutMode::SPLIT;
    std::shared_ptr<Button> thumb_, onTrack_, offTrack_;
    Point onTrackSize_, offTrackSize_;  // the tracks' sizes before the switch resized them
    int touchId_ = -1;
    bool dragged_ = false;
    double touchStartX_ = 0.0;
    double thumbStartX_ = 0.0;
};

}  // namespace vesk::platform
