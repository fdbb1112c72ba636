#pragma once

namespace vesk::app {

// The dialog frame's geometry as plain arithmetic, so that every size rule can be checked without a display tree.
class PopupLayout {
public:
    PopupLayout() = delete;

    // Margins that the frame reads from its background's nine-slice grid.
    struct Margins {
        // The grid's left inset: space between the frame's edges and its content.
        double contentMargin = 0.0;
        // The grid's top inset less its left inset: the header above the content.
        double headerHeight = 0.0;
        // Where the content area starts inside the frame.
        double contentX = 0.0;
        double contentY = 0.0;
    };

    // The size bounds of a frame and its first content size.
    struct SizeData {
        double popupMaxWidth = 0.0;
        double popupMaxHeight = 0.0;
        double popupMinWidth = 0.0;
        double popupMinHeight = 0.0;
        double contentWidth = 0.0;
        double contentHeight = 0.0;
    };

    // What finalising gives: the frame's size, the content width it ends with, the title's width and the left and
    // top at which the frame is shown.
    struct Frame {
        double width = 0.0;
        double height = 0.0;
        double contentWidth = 0.0;
        double titleWidth = 0.0;
        double popupX = 0.0;
        double popupY = 0.0;
    };

    // What finalising needs to know beyond the content size.
    struct FinalizeInput {
        double stageWidth = 0.0;
        double stageHeight = 0.0;
        double contentWidth = 0.0;
        double contentHeight = 0.0;
        double popupMaxWidth = 0.0;
        Margins margins;
        // The title label's measured width.
        double titleLabelWidth = 0.0;
        double closeButtonWidth = 0.0;
        double closeMargin = 0.0;
        bool centerOnX = true;
        bool centerOnY = true;
        // The positions the dialog chose itself, kept on an axis that is not centred.
        double popupX = 0.0;
        double popupY = 0.0;
    };

    // Places of the close button and the title inside the frame.
    struct Parts {
        double closeX = 0.0;
        double closeY = 0.0;
        double titleX = 0.0;
        double titleY = 0.0;
    };

    // Margins from the background grid's left and top insets.
    static Margins margins(double gridX, double gridY);
    // The close button's distance from the top and right edges: centred in the header, halves rounded down.
    static double closeMargin(double headerHeight, double closeButtonHeight);
    // Bounds and first content size on a stage: the stage less 5 points a side on a compact axis, else 60 % of
    // its width and 75 % of its height; the content is that less the margins (and the header in height).
    static SizeData sizeData(double stageWidth, double stageHeight, bool compactWidth, bool compactHeight,
                             const Margins& margins);
    // The finished frame: the content plus margins and header, widened for the title and two close-button
    // slots up to the maximum width, centred on the centred axes with halves rounded down.
    static Frame finalize(const FinalizeInput& in);
    // The close button at the top right, the title after one close-button slot, centred on the button.
    static Parts positionParts(double frameWidth, double closeButtonWidth, double closeButtonHeight,
                               double closeMargin, double titleHeight);
};

}  // namespace vesk::app
