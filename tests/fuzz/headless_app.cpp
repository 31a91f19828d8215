#include "tests/fuzz/headless_app.h"

#include "kit/headless.h"

#include <QApplication>

void startHeadlessApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    kit::quietToolkitMessages();
    // Never destroyed: libFuzzer leaves through exit(), when Qt's own globals
    // may already be gone.
    static QApplication *app = new QApplication(argc, argv);
    Q_UNUSED(app);
    QApplication::setQuitOnLastWindowClosed(false);
}
