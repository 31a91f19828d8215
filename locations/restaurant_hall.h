// The restaurant hall: the first place. The dwarf and Dick talk here; later a
// note is all that is left of them.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/Form2.h"

class TForm2 : public kit::Screen<layouts::Form2> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/Form2.h):
    //   Image1        the hall
    //   Image2        the dwarf
    //   Image3        Dick
    //   SpeedButton2  "Exit"
    //   Image4        the note, once the two are gone
    //   Image5        the table
    //   XPButton1     "Инвентарь"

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
};
