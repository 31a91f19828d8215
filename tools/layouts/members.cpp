// tarnvale-layout-members FOLDER NAME OUTPUT
// Writes the header that declares a screen's controls, made from its layout
// FOLDER/NAME.json at build time: one member per control, of the control's
// kind, each bound by name when the layout loads. A screen built on a
// template gets only the controls it adds; the template's header has the rest.
#include "kit/application.h"
#include "kit/layout_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <cstdio>

namespace {

QStringList controlNames(const QJsonObject &layout)
{
    QStringList names;
    for (const QJsonValue &entry : layout.value(QStringLiteral("controls")).toArray())
        names << entry.toObject().value(QStringLiteral("name")).toString();
    return names;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: tarnvale-layout-members FOLDER NAME OUTPUT\n");
        return 2;
    }
    const QString folder = args[1], name = args[2], output = args[3];
    const QString path = kit::layoutPath(folder, name);
    const QString structName = name.section(QLatin1Char('/'), -1);
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    try {
        const QJsonObject layout = kit::readLayout(folder, name);
        if (!identifier.match(structName).hasMatch())
            throw kit::Error(QStringLiteral("Layout %1: the name is no C++ name").arg(path));

        // The template's controls are declared by the template's own header.
        QSet<QString> inherited;
        QFile raw(path);
        raw.open(QIODevice::ReadOnly);
        const QString base = QJsonDocument::fromJson(raw.readAll()).object().value(QStringLiteral("extends")).toString();
        if (!base.isEmpty())
            for (const QString &c : controlNames(kit::readLayout(folder, QStringLiteral("shared/") + base)))
                inherited.insert(c);

        QString members, declares;
        bool mediaPlayer = false;
        for (const QJsonValue &entry : layout.value(QStringLiteral("controls")).toArray()) {
            const QJsonObject control = entry.toObject();
            const QString control_name = control.value(QStringLiteral("name")).toString();
            const QString kind = control.value(QStringLiteral("kind")).toString();
            if (inherited.contains(control_name))
                continue;
            if (!identifier.match(control_name).hasMatch() || !identifier.match(kind).hasMatch())
                throw kit::Error(QStringLiteral("Layout %1.%2: a control needs a C++ name and a kind").arg(path, control_name));
            mediaPlayer |= kind == QLatin1String("MediaPlayer");
            members += QStringLiteral("    kit::%1 *%2 = nullptr;\n").arg(kind, control_name);
            declares += QStringLiteral("        screen->declare(%1, \"%1\");\n").arg(control_name);
        }

        QString text = QStringLiteral(
            "// Made at build time from the layout %1.json: do not edit.\n"
            "// Its controls as members; the screen binds each when the layout loads.\n"
            "#pragma once\n"
            "#include \"kit/controls.h\"\n"
            "#include \"kit/form.h\"\n").arg(name);
        if (mediaPlayer)
            text += QStringLiteral("#include \"kit/media_player.h\"\n");
        text += QStringLiteral("\nnamespace layouts {\n\nstruct %1 {\n"
                               "    explicit %1([[maybe_unused]] kit::Form *screen)\n    {\n%2    }\n\n%3};\n\n}  // namespace layouts\n")
                    .arg(structName, declares, members);
        QDir().mkpath(QFileInfo(output).path());
        QSaveFile out(output);
        if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit()) {
            std::fprintf(stderr, "tarnvale-layout-members: cannot write %s\n", qPrintable(output));
            return 1;
        }
    } catch (const kit::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
