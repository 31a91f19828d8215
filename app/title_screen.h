// The title and loading screen, the main screen: the font install, the
// player's name, and the loading bar on the random draw.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"

class TForm1 : public kit::Form {
    Q_OBJECT
public:
    TForm1() : kit::Form(QStringLiteral("Form1")) {}

    kit::Image *Image1;
    kit::XPLabel *XPLabel1, *XPLabel2;
    kit::ProgressBar *ProgressBar1;
    kit::Edit *Edit1;
    kit::XPButton *XPButton1;
    kit::Panel *Panel1, *Panel2;
    kit::Timer *Timer1;

public slots:
    void FormCreate();
    void FormShow();
    void Edit1Click();
    void XPButton1Click();
    void Timer1Timer();

protected:
    void bindControls() override;
};
extern TForm1 *Form1;

// The player's name: what the name field holds at the moment it is read.
QString PlayerName();
