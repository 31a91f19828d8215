#include "kit/taskbar_entry.h"

#include "kit/application.h"
#include "kit/form.h"

#include <QCloseEvent>

namespace kit {

TaskbarEntry::TaskbarEntry() : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(Application::title());
    setAttribute(Qt::WA_QuitOnClose, false);
    // Kept minimised and out of sight: only its task-bar button shows.
    setGeometry(-32000, -32000, 1, 1);
    setWindowOpacity(0);
}

void TaskbarEntry::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (Application::modal())
        return;
    for (Form *form : Application::forms())
        if (form->isMainForm()) {
            form->Close();
            return;
        }
    Application::terminate();
}

}  // namespace kit
