/*
 * Takes a snapshot of the running game by reading the variable table, the application's lists of
 * forms and boxes, and the fonts folder. The key names are a contract with compare_dumps.cpp,
 * which looks up "running", "vars", "stack", "boxes" and each screen's "visible" and "caption". A
 * key missing from both dumps compares as equal there, so a rename here would hide differences
 * instead of reporting them.
 */
#include "tools/scenario/dump.h"

#include "app/screens.h"
#include "kit/application.h"
#include "kit/control.h"
#include "kit/form.h"
#include "kit/hints.h"
#include "kit/recording_media.h"
#include "state/game_state.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

// Serves both the open boxes and the history, keeping the order given; any kind other than Notice
// is written as "error".
static QJsonArray boxes(const QList<kit::BoxRecord> &records)
{
    QJsonArray out;
    for (const kit::BoxRecord &box : records)
        out.append(QJsonObject{{"kind", box.kind == kit::BoxRecord::Notice ? "notice" : "error"}, {"text", box.text}});
    return out;
}

QJsonObject dumpGame(qint64 time, const kit::RecordingMedia *media)
{
    QJsonObject vars;
    for (int i = 0; i < GameVariableCount; ++i)
        vars.insert(QLatin1String(GameVariables[i].name), *GameVariables[i].value);

    QJsonArray stack;
    for (kit::Form *form : kit::Application::stack())
        stack.append(form->instanceName());

    // Null, not undefined, keeps the "tooltip" key in the dump when no hint is showing.
    QJsonValue tooltip = QJsonValue::Null;
    if (kit::Control *c = kit::Hints::showing())
        tooltip = QJsonObject{{"screen", c->owner()->instanceName()}, {"control", c->Name()}, {"text", kit::Hints::text()}};

    QJsonObject screens;
    for (kit::Form *form : kit::Application::forms()) {
        QJsonObject controls;
        for (kit::Control *c : form->controls()) {
            QJsonObject entry;
            c->dump(entry);
            // Keyed by name, so of two controls with the same name on one form only the later one
            // stays.
            controls.insert(c->Name(), entry);
        }
        const QPoint origin = form->widget()->frameGeometry().topLeft();  // the window's corner, frame included
        screens.insert(form->instanceName(), QJsonObject{
                                                 {"visible", form->Visible()},
                                                 {"enabled", form->Enabled()},
                                                 {"left", origin.x()},
                                                 {"top", origin.y()},
                                                 {"width", form->Width()},
                                                 {"height", form->Height()},
                                                 {"caption", form->Caption()},
                                                 {"controls", controls},
                                             });
    }

    // A JSON object sorts its keys, so "screens" loses the order of forms(); this array keeps it.
    QJsonArray created;
    for (kit::Form *form : kit::Application::forms())
        created.append(form->instanceName());

    // Sorted by name, so the list does not depend on the file system's order.
    QJsonArray fonts;
    const QDir fontsFolder(kit::Application::fontsFolder());
    for (const QFileInfo &file : fontsFolder.entryInfoList(QDir::Files, QDir::Name))
        fonts.append(QJsonObject{{"name", file.fileName()}, {"size", double(file.size())}});

    QJsonObject dump{
        {"time", double(time)},
        {"created", created},
        {"table", QJsonArray::fromStringList(screens::instanceNames())},
        {"fonts", fonts},
        {"running", !kit::Application::ended()},
        {"vars", vars},
        {"stack", stack},
        {"boxes", boxes(kit::Application::openBoxes())},
        {"history", boxes(kit::Application::boxHistory())},
        {"tooltip", tooltip},
        {"screens", screens},
    };
    // Without media the key is absent, which differs from an empty log.
    if (media)
        dump.insert("media", QJsonArray::fromStringList(media->log));
    return dump;
}
