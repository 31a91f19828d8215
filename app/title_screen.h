// The title and loading screen, the main screen: the font install, the
// player's name, and the loading bar on the random draw.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/Form1.h"

class TForm1 : public kit::Form, public layouts::Form1 {
    Q_OBJECT
public:
    TForm1() : kit::Form(QStringLiteral("Form1")), layouts::Form1(this) {}

    // The controls are members made from the layout (layouts/Form1.h).

public slots:
    void FormCreate();
    void FormShow();
    void Edit1Click();
    void XPButton1Click();
    void Timer1Timer();
};
extern TForm1 *Form1;

// The player's name: what the name field holds at the moment it is read.
QString PlayerName();
