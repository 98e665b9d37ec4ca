// The eight flags. Choosing one saves the language and rebuilds the title screen in it.
#pragma once

#include <vector>

#include "core/screen/Screen.h"

namespace fennimore {

class Sprite;

class LanguageSelection : public ScreenOf<LanguageSelection> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;
    /// The flags' entrance.
    void Start_Vocal() override;
    /// Ignores taps for a while, but goes on shielding the title screen.
    void Touch_Method(float seconds);

private:
    void Create_PlayArea();
    void choose(size_t index);
    void close();

    Sprite* background_ = nullptr;  ///< no tap counts while it runs an action
    Sprite* close_ = nullptr;
    Layer* board_ = nullptr;
    Sprite* highlight_ = nullptr;
    std::vector<Sprite*> flags_;
};

}  // namespace fennimore
