// The program's one entry in the desktop's task bar, captioned with the title.
// The screens themselves stay out of the task bar; closing this entry ends the
// program at any moment, a notice open or not. The entry's window is kept
// minimised: picked from the task bar or the window switcher, it hands over
// to the game's front screen and goes back.
#pragma once
#include <QAbstractNativeEventFilter>
#include <QWidget>

namespace kit {

class TaskbarEntry : public QWidget, private QAbstractNativeEventFilter {
public:
    TaskbarEntry();
    ~TaskbarEntry() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The window manager's close request, which Qt would hold back while a
    // modal box is open.
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *result) override;
    void closeProgram();
};

}  // namespace kit
