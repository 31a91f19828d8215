#include "tools/scenario/headless_driver.h"

#include "app/startup.h"
#include "kit/application.h"
#include "kit/boxes.h"
#include "kit/clock.h"
#include "kit/desktop_input.h"
#include "kit/form.h"
#include "kit/recording_media.h"
#include "kit/shell_copy.h"

#include <QWidget>

using kit::Application;

namespace {
// Boxes answered by the script: the steps after a box opens run inside it.
class ScriptedBoxes : public kit::Boxes {
public:
    explicit ScriptedBoxes(ScenarioRunner &runner) : runner_(runner) {}
    void notice(const QString &) override { runner_.runWhileBoxOpen(); }
    void error(const QString &) override { runner_.runWhileBoxOpen(); }

private:
    ScenarioRunner &runner_;
};
}  // namespace

HeadlessDriver::HeadlessDriver(ScenarioRunner &runner, GameSeams &seams) : runner_(runner)
{
    auto clock = std::make_unique<kit::VirtualClock>();
    auto media = std::make_unique<kit::RecordingMedia>();
    clock_ = clock.get();
    runner.setMedia(media.get());
    seams.clock = std::move(clock);
    seams.boxes = std::make_unique<ScriptedBoxes>(runner);
    seams.shell = std::make_unique<kit::SilentShellCopy>();
    seams.media = std::move(media);
}

QPoint HeadlessDriver::toDesktop(kit::Form *form, QPoint client)
{
    return form->widget()->geometry().topLeft() + client;
}

// With a box open the screens get no pointer input: the box is in front of
// everything (headless, Qt does not know of it).
void HeadlessDriver::move(QPoint desktop)
{
    if (!Application::modal())
        kit::DesktopInput::move(desktop);
}

void HeadlessDriver::click(QPoint desktop)
{
    if (!Application::modal())
        kit::DesktopInput::click(desktop);
}

void HeadlessDriver::doubleClick(QPoint desktop)
{
    if (!Application::modal())
        kit::DesktopInput::doubleClick(desktop);
}

void HeadlessDriver::key(scenario::Key key)
{
    switch (key) {
    case scenario::Key::Enter: return kit::DesktopInput::key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    case scenario::Key::Escape: return kit::DesktopInput::key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    case scenario::Key::Space: return kit::DesktopInput::key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    }
}

void HeadlessDriver::type(const QString &text)
{
    kit::DesktopInput::type(text);
}

void HeadlessDriver::answerBox(scenario::Key, const QString &verb)
{
    if (!Application::modal())
        runner_.fail(QStringLiteral("%1: no box is open").arg(verb));
    // The box's loop (ScriptedBoxes) returns once this step is over.
    runner_.boxAnswered();
}

void HeadlessDriver::close(kit::Form *form)
{
    // The main screen's close comes from the task-bar entry, which no box holds back.
    if (!Application::modal() || form->isMainForm())
        Application::runHandler([&] { form->Close(); });
}

void HeadlessDriver::wait(qint64 ms)
{
    clock_->advance(ms);
}

void HeadlessDriver::finishWaiting()
{
    clock_->finishAdvance();
}
