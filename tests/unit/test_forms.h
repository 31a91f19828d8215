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
    TTestForm() : kit::Form(QStringLiteral("TestForm")) {}
    kit::Image *Image1;
    kit::Label *Label1;
    kit::Timer *Timer1;
    QStringList log;
    std::function<void()> onTick;

public slots:
    void FormCreate() { log << "create"; }
    void FormShow() { log << "show"; }
    void Image1Click() { log << "image click"; }
    void Label1Click();
    void Timer1Timer() { log << QStringLiteral("tick"); if (onTick) onTick(); }

protected:
    void bindControls() override
    {
        bind(Image1, "Image1");
        bind(Label1, "Label1");
        bind(Timer1, "Timer1");
    }
};

class TOtherForm : public kit::Form {
    Q_OBJECT
public:
    TOtherForm() : kit::Form(QStringLiteral("OtherForm")) {}
};

// A screen whose layout (chosen by name) is faulty in some way.
class TBadForm : public kit::Form {
    Q_OBJECT
public:
    explicit TBadForm(const QString &layout) : kit::Form(layout) {}
public slots:
    void SomeHandler() {}
};

// A screen whose timer the layout switches on, and when it ticks.
class TTickingForm : public kit::Form {
    Q_OBJECT
public:
    TTickingForm() : kit::Form(QStringLiteral("TickingForm")) {}
    QList<qint64> ticks;
public slots:
    void Timer1Timer() { ticks << kit::Application::clock().now(); }
};
