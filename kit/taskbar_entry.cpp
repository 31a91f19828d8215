/*
 * Keeps a minimised, transparent window for the task bar and turns what the desktop does to it
 * into actions on the program. A close arrives either as a Qt close event or as a raw X11 message
 * caught by the filter, and both end in closeProgram. A restore is undone and the last form on the
 * stack shown instead.
 */
#include "kit/taskbar_entry.h"

#include "kit/application.h"
#include "kit/form.h"
#include "kit/window_hints.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>
#include <xcb/xcb.h>

namespace kit {

TaskbarEntry::TaskbarEntry() : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(Application::title());
    setAttribute(Qt::WA_QuitOnClose, false);
    // Kept minimised and out of sight: only its task-bar button shows.
    setGeometry(-32000, -32000, 1, 1);
    setWindowOpacity(0);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TaskbarEntry::~TaskbarEntry() { QCoreApplication::instance()->removeNativeEventFilter(this); }

void TaskbarEntry::closeProgram()
{
    for (Form *form : Application::forms())
        if (form->isMainForm()) {
            form->Close();
            return;
        }
    Application::terminate();
}

void TaskbarEntry::closeEvent(QCloseEvent *event)
{
    // The entry itself stays open; the main form's Close, or terminate when there is no main form,
    // decides what follows.
    event->ignore();
    closeProgram();
}

void TaskbarEntry::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Minimising again raises another state change, which stops here.
    if (event->type() != QEvent::WindowStateChange || isMinimized() || !isVisible())
        return;
    // Restored from the task bar or the switcher: the game comes forward instead.
    QTimer::singleShot(0, this, [this] {
        showMinimized();
        if (!Application::stack().isEmpty())
            Application::stack().last()->Show();
    });
}

bool TaskbarEntry::nativeEventFilter(const QByteArray &type, void *message, qintptr *)
{
    // Checked before winId(), which would otherwise create the native window.
    if (type != "xcb_generic_event_t" || !testAttribute(Qt::WA_WState_Created))
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    // The top bit only marks an event sent by another client, so it is masked off.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    auto *client = reinterpret_cast<xcb_client_message_event_t *>(event);
    if (client->window != xcb_window_t(winId()) || client->format != 32)
        return false;
    if (client->data.data32[0] != WindowHints::atom("WM_DELETE_WINDOW"))
        return false;
    closeProgram();
    return true;
}

}  // namespace kit
