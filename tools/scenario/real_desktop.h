// The X display as the real-mode runner's hands and eyes: the script's clicks,
// moves and keys go through the X server (XTest), and the runner learns from
// the game's own X connection when they have arrived. Only this file's source
// speaks Xlib.
#pragma once
#include "tools/scenario/script.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

// Runs events until ready() holds or ms milliseconds of real time pass;
// returns whether it held.
bool runEventsUntil(const std::function<bool()> &ready, qint64 ms);

class RealDesktop {
public:
    // Connects to the display; null, and why, when there is none or it has no XTest.
    static std::unique_ptr<RealDesktop> open(QString *why);
    ~RealDesktop();

    // Whether the X server shows the window (the window manager has mapped it).
    bool shows(QWidget *window) const;
    // Whether the X server gives the keyboard to the window.
    bool hasKeyboard(QWidget *window) const;
    // A point of a window on the desktop, as the X server has the window now.
    QPoint toDesktop(QWidget *window, QPoint local) const;
    void click(QPoint desktop);
    void doubleClick(QPoint desktop);
    void move(QPoint desktop);
    // One key, to the window that has the keyboard.
    void key(scenario::Key key);
    void type(const QString &text);
    // The window manager's close for a window, as its frame or the task bar asks.
    void close(QWidget *window);
    // Runs events until everything sent so far has reached the game and been handled.
    void settle();
    // The game's screens the X server shows, in its stacking order, back to front.
    QStringList stacking() const;

private:
    RealDesktop();
    // Clicks in quick succession at a point: two make a double-click.
    void clicks(QPoint desktop, int count);
    struct X;
    std::unique_ptr<X> x_;
};
