// The title and loading screen, the main screen: the font install, the
// player's name, and the loading bar on the random draw.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/Form1.h"

class TForm1 : public kit::Screen<layouts::Form1> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/Form1.h).

    // The loading bar's Timer1: its first tick comes after the layout's
    // interval (Form1.json), every later one after this.
    static constexpr int kLoadingTickMs = 60;

public slots:
    void FormCreate();
    void FormShow();
    void Edit1Click();
    void XPButton1Click();
    void Timer1Timer();
};

// The player's name: what the name field holds at the moment it is read.
QString PlayerName();
