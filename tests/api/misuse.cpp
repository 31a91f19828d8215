// Game code has the kit's API on screens and controls and nothing else: each
// MISUSE_ case below must fail to compile (tests/api/misuse.sh), while the
// same calls through the kit (no MISUSE_ defined) compile.
#include "dialogues/dwarf_dialogue.h"
#include "locations/restaurant_hall.h"

class TOwnScreen : public kit::Form {
public:
    TOwnScreen() : kit::Form(QStringLiteral("Own")) {}
    void Open()
    {
#if defined(MISUSE_SCREEN_SHOWS_ITSELF)
        show();
#else
        Show();
#endif
    }
};

void Handler()
{
#if defined(MISUSE_SHOW_A_SCREEN)
    Form2->show();
#elif defined(MISUSE_DISABLE_A_CONTROL)
    Form3->Label1->setEnabled(false);
#elif defined(MISUSE_SCREEN_AS_WIDGET)
    QWidget *w = Form2;
    (void)w;
#else
    Form2->Show();
    Form3->Label1->SetEnabled(false);
    Form3->Label1->SetVisible(false);
    Form3->Close();
#endif
}
