#pragma once

#include <string>

namespace vesk::screens::tutorial {

// The ids of the tutorial's steps; a step's number is its place in the presenter's step list, from 1.
class TutorialStep {
public:
    TutorialStep() = delete;
    static inline const std::string INTRO = "TutorialStep.INTRO";
    static inline const std::string HAND_CARDS = "TutorialStep.HAND_CARDS";
    static inline const std::string TABLE = "TutorialStep.TABLE";
    static inline const std::string POINT_BOX = "TutorialStep.POINT_BOX";
    static inline const std::string TAB_MENU = "TutorialStep.TAB_MENU";
    static inline const std::string DECISSION_POPUP = "TutorialStep.DECISSION_POPUP";
    static inline const std::string DIGGING = "TutorialStep.DIGGING";
    static inline const std::string CARD_PLAY = "TutorialStep.CARD_PLAY";
    // Declared between the card play and the closing words, but in no step list: no step shows it.
    static inline const std::string RESULT_POPUP = "TutorialStep.RESULT_POPUP";
    static inline const std::string OUTRO = "TutorialStep.OUTRO";
};

}  // namespace vesk::screens::tutorial
