// Whether a dialogue's lines fit their strips: each option on the footer's
// display (about 460 px), the NPC line in its panel in at most two rows.
#pragma once
#include "dialogues/dialogue_screen.h"
#include "kit/controls.h"

#include <QFontMetrics>
#include <QStringList>
#include <initializer_list>

// Appends to `tooWide` every line of `form` that does not fit; `extra` names
// option labels beyond the usual three.
inline void collectLinesTooWide(DialogueScreen *form, QStringList &tooWide,
                                std::initializer_list<kit::Label *> extra = {})
{
    auto option = [&](kit::Label *label) {
        if (label->widget()->width() > 460)
            tooWide << form->instanceName() + u'.' + label->Name() + u' ' + label->Caption();
    };
    for (kit::Label *label : {form->Label1, form->Label2, form->Label4})
        option(label);
    for (kit::Label *label : extra)
        option(label);
    if (form->Label3->widget()->width() > 615)
        tooWide << form->instanceName() + QStringLiteral(".Label3 ") + form->Label3->Caption();
    if (form->Label3->widget()->height() > 2 * QFontMetrics(form->Label3->widget()->font()).height())
        tooWide << form->instanceName() + QStringLiteral(".Label3 more than two rows");
}
