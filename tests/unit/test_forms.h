#pragma once
#include "kit/application.h"
#include "kit/clock.h"
#include "kit/controls.h"
#include "kit/form.h"

#include <QStringList>

// A small screen whose handlers log what they do.
class TTestForm : public kit::Form {
    Q_OBJECT
public:
    TTestForm() : kit::Form(QStringLiteral("TestForm"))
    {
        declare(Image1, "Image1");
        declare(Label1, "Label1");
        declare(Timer1, "Timer1");
    }
    kit::Image *Image1 = nullptr;
    kit::Label *Label1 = nullptr;
    kit::Timer *Timer1 = nullptr;
    QStringList log;
    std::function<void()> onTick;

public slots:
    void FormCreate() { log << "create"; }
    void FormShow() { log << "show"; }
    void Image1Click() { log << "image click"; }
    void Label1Click();
    void Timer1Timer() { log << QStringLiteral("tick"); if (onTick) onTick(); }
};

class TOtherForm : public kit::Form {
    Q_OBJECT
public:
    TOtherForm() : kit::Form(QStringLiteral("OtherForm")) {}
};

// A screen with a label and a picture whose layout (chosen by name) is
// faulty in some way.
class TBadForm : public kit::Form {
    Q_OBJECT
public:
    explicit TBadForm(const QString &layout) : kit::Form(layout)
    {
        declare(Label1, "Label1");
        declare(Image1, "Image1");
    }
    kit::Label *Label1 = nullptr;
    kit::Image *Image1 = nullptr;
public slots:
    void SomeHandler() {}
};

// A screen whose timer the layout switches on, and when it ticks.
class TTickingForm : public kit::Form {
    Q_OBJECT
public:
    TTickingForm() : kit::Form(QStringLiteral("TickingForm")) { declare(Timer1, "Timer1"); }
    kit::Timer *Timer1 = nullptr;
    QList<qint64> ticks;
public slots:
    void Timer1Timer() { ticks << kit::Application::clock().now(); }
};
