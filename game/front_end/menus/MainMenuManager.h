#pragma once
// The live main menu: the panel chain from the main panel through character selection, the chase
// choice, the heist screen and the mode choice to the gameplay city, with settings, exit and loading
// panels, three links, and an interstitial at three of its steps (the network chosen remotely).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class MainMenuManager : public eng::Component {
public:
    static eng::Handle<MainMenuManager> Instance;

    eng::Handle<eng::Object> mainMenu;
    eng::Handle<eng::Object> Playerselection;
    eng::Handle<eng::Object> chasemodeSelection;
    eng::Handle<eng::Object> playyourheist;
    eng::Handle<eng::Object> modeselection;
    eng::Handle<eng::Object> SettingScreen;
    eng::Handle<eng::Object> ExitScreen;
    eng::Handle<eng::Object> loadingpanel;
    eng::Handle<eng::Object> modebtnNext;
    std::string storePageUrl;

    void start() override;

    void Start_Btn_Click();
    void Chr_BackBtn_Click();
    void chasemode(int n);
    void chaseback_btn_clcik();
    void heistplay(int n);
    void playheistback_btn_clcik();
    void Mode_Btn_Click(int modeno);
    void Mode_Next_click();
    void Mode_Backbtn_Click();
    void Setting_Btn_Click();
    void Setting_SaveBtn_Click();
    void Exit_Btn_Click();
    void Exit_No_Btn_Click();
    void Exit_Yes_Btn_Click();
    void loadingwithbanner();
    void Rates_uss_url();
    void MoreGamesopr_url();
    void privacysopr_url();

private:
    eng::Routine Main_Anim_revers();
    eng::Routine Setting_Anim_revers();
    eng::Routine exit_Anim_revers();
    eng::Routine loadingOn();
    eng::Routine loadnextscene();
    // point 1, 2 or 3
    void interstitialPoint(int point);
    void click();
};

}  // namespace game
