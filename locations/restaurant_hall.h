// The restaurant hall: the first place. The dwarf and Dick talk here; later a
// note is all that is left of them.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"

class TForm2 : public kit::Form {
    Q_OBJECT
public:
    TForm2() : kit::Form(QStringLiteral("Form2")) {}
    kit::Image *Image1;          // the hall
    kit::Image *Image2;          // the dwarf
    kit::Image *Image3;          // Dick
    kit::SpeedButton *SpeedButton2;  // "Exit"
    kit::Image *Image4;          // the note, once the two are gone
    kit::Image *Image5;          // the table
    kit::XPButton *XPButton1;    // "Инвентарь"

public slots:
    void FormCreate();
    void FormShow();
    void Image1MouseMove();
    void Image2MouseMove();
    void Image3MouseMove();
    void SpeedButton2MouseMove();
    void Image2Click();
    void Image3Click();
    void SpeedButton2Click();
    void Image4Click();
    void Image5Click();
    void XPButton1Click();

protected:
    void bindControls() override;
};
extern TForm2 *Form2;
