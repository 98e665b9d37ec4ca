// The stage's records as they stood when it opened: merges, purchases, and merges by car.
#pragma once

#include <vector>

#include "core/screen/widgets/PopupFrame.h"

namespace fennimore {

class Popup_Stats : public ScreenOf<Popup_Stats, PopupFrame> {
public:
    bool init() override;
    void ShowPopup() override;

private:
    void addRecord(std::string_view caption, int value, float y);
    void buildList();

    std::vector<Node*> records_;  ///< in the order in which they pop in
};

}  // namespace fennimore
