/*
 * Holds the program-wide state behind Application's static calls: one KitState carries the title,
 * the installed seams, the forms, their stacking and the boxes. A box request runs from notice()
 * or errorBox() through showBox(), which records it and hands it to the installed Boxes;
 * runHandler() sends exceptions the same way. install() has to come before clock(), boxes(),
 * shell() or media(), since these dereference the stored pointers. Once terminate() has set the
 * ended flag, showBox() ignores requests.
 */
#include "kit/application.h"

#include "kit/boxes.h"
#include "kit/clock.h"
#include "kit/fonts.h"
#include "kit/form.h"
#include "kit/hints.h"
#include "kit/kit_state.h"
#include "kit/media.h"
#include "kit/shell_copy.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace kit {

KitState &kitState()
{
    // Built on the first call, so it does not depend on the order in which other statics are
    // initialised.
    static KitState s;
    return s;
}
namespace {
KitState &state() { return kitState(); }
}  // namespace

QString Application::title() { return state().title; }
// The task-bar entry comes up with the title: just after the title's window,
// before the first box (the font notice), so that the title reaches the
// display without waiting for the entry's window. Without any box it comes up
// as the event loop starts.
static void bringUpTaskbarEntry()
{
    QWidget *entry = state().taskbarEntry;
    // Both showBox() and the timer from setTitle() get here; whichever comes second finds the
    // entry visible and leaves it alone.
    if (entry && !entry->isVisible() && !state().title.isEmpty())
        entry->showMinimized();
}

void Application::setTitle(const QString &title)
{
    state().title = title;
    if (QWidget *entry = state().taskbarEntry) {
        entry->setWindowTitle(title);
        QTimer::singleShot(0, entry, bringUpTaskbarEntry);
    }
}

void Application::setTaskbarEntry(QWidget *entry) { state().taskbarEntry = entry; }

Clock &Application::clock() { return *state().clock; }
Boxes &Application::boxes() { return *state().boxes; }
ShellCopy &Application::shell() { return *state().shell; }
Media &Application::media() { return *state().media; }

void Application::install(std::unique_ptr<Clock> clock, std::unique_ptr<Boxes> boxes,
                          std::unique_ptr<ShellCopy> shell, std::unique_ptr<Media> media)
{
    // New seams start a new run: tools and tests may play many in one process.
    state().ended = false;
    state().open.clear();
    state().history.clear();
    state().clock = std::move(clock);
    state().boxes = std::move(boxes);
    state().shell = std::move(shell);
    state().media = std::move(media);
}

void Application::reset()
{
    Hints::cancel();  // its pending timers belong to the clock that is going
    // Each deletion has to take the form off the list through unregisterForm(), or the next turn
    // would meet the deleted form again.
    while (!state().forms.isEmpty())
        delete state().forms.first();
    // Comes after the forms are gone, so that their destructors still find the seams installed.
    state() = KitState();
    forgetGameFont();
}

QString Application::fontsFolder()
{
    return state().fontsFolder.isEmpty() ? userFontsFolder() : state().fontsFolder;
}
void Application::setFontsFolder(const QString &folder) { state().fontsFolder = folder; }

static void showBox(BoxRecord::Kind kind, const QString &text)
{
    if (state().ended)
        return;
    bringUpTaskbarEntry();
    const BoxRecord record{kind, text};
    state().history.append(record);
    state().open.append(record);
    struct Pop {
        // Runs even if the box call throws. Boxes nest, so the last record is the innermost box;
        // terminate() may have emptied the list while the box was up, hence the check.
        ~Pop() { if (!state().open.isEmpty()) state().open.removeLast(); }
    } pop;
    if (kind == BoxRecord::Notice)
        state().boxes->notice(text);
    else
        state().boxes->error(text);
}

void Application::notice(const QString &text) { showBox(BoxRecord::Notice, text); }
void Application::errorBox(const QString &text) { showBox(BoxRecord::Error, text); }
const QList<BoxRecord> &Application::openBoxes() { return state().open; }
const QList<BoxRecord> &Application::boxHistory() { return state().history; }

const QList<Form *> &Application::forms() { return state().forms; }

Form *Application::form(const QString &instanceName)
{
    for (Form *f : state().forms)
        if (f->instanceName() == instanceName)
            return f;
    return nullptr;
}

const QList<Form *> &Application::stack() { return state().stack; }

void Application::terminate()
{
    KitState &s = state();
    if (s.ended)
        return;
    // Set before anything closes, so a second terminate() from within closeAll() or shutDown()
    // returns at once.
    s.ended = true;
    s.open.clear();
    s.stack.clear();
    if (s.media)
        s.media->closeAll();
    for (Form *f : s.forms)
        f->shutDown();
    QCoreApplication::exit(0);
}

bool Application::ended() { return state().ended; }

void Application::runHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const Error &e) {
        errorBox(e.text());
    } catch (const std::exception &e) {
        errorBox(QString::fromUtf8(e.what()));
    }
}

void Application::registerForm(Form *form) { state().forms.append(form); }

void Application::unregisterForm(Form *form)
{
    state().forms.removeAll(form);
    state().stack.removeAll(form);
}

void Application::bringToFront(Form *form)
{
    // Removing first keeps one entry per form, with the front screen last.
    state().stack.removeAll(form);
    state().stack.append(form);
}

void Application::removeFromStack(Form *form) { state().stack.removeAll(form); }

}  // namespace kit
