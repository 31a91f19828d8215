// tarnvale-layout-members FOLDER NAME OUTPUT
// Writes the header that declares a screen's controls, made from its layout
// FOLDER/NAME.json at build time: one member per control, of the control's
// kind, each bound by name when the layout loads. A screen built on a
// template gets only the controls it adds; the template's header has the rest.
// A screen's layout (not a template in shared/) also gives the screen's
// instance name, NAME, and declares that instance (`extern TForm2 *Form2;`).
//
// tarnvale-layout-members --screens TABLE SOURCE_DIR FOLDER OUTPUT
// Writes the table of screens (app/screens.table) as code: every screen's
// header, and TARNVALE_SCREENS(X), X(instance, class) for each in its order.
// A line that names a missing header or layout, or a class its layout does
// not name, stops the build with the table's file and line.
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

const QRegularExpression &identifier()
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return pattern;
}

bool isIdentifier(const QString &name) { return identifier().match(name).hasMatch(); }

QJsonObject rawLayout(const QString &path)
{
    QFile raw(path);
    if (!raw.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(raw.readAll()).object();
}

bool writeOutput(const QString &output, const QString &text)
{
    QDir().mkpath(QFileInfo(output).path());
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "tarnvale-layout-members: cannot write %s\n", qPrintable(output));
        return false;
    }
    return true;
}

// The table of screens, checked against the files it names.
QString screenTable(const QString &tablePath, const QString &sourceDir, const QString &folder)
{
    QFile table(tablePath);
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        throw kit::Error(QStringLiteral("%1: cannot be read").arg(tablePath));
    QString includes, rows;
    QSet<QString> instances, classes;
    int lineNumber = 0;
    while (!table.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(table.readLine()).section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const auto fail = [&](const QString &what) {
            throw kit::Error(QStringLiteral("%1:%2: %3").arg(tablePath).arg(lineNumber).arg(what));
        };
        static const QRegularExpression spaces(QStringLiteral("\\s+"));
        const QStringList columns = line.split(spaces);
        if (columns.size() != 3)
            fail(QStringLiteral("a screen needs three columns: instance, class, header"));
        const QString &instance = columns[0], &className = columns[1], &header = columns[2];
        if (!isIdentifier(instance) || !isIdentifier(className))
            fail(QStringLiteral("the instance and the class need C++ names"));
        if (instances.contains(instance) || classes.contains(className))
            fail(QStringLiteral("%1 (%2) is in the table twice").arg(instance, className));
        instances.insert(instance);
        classes.insert(className);
        if (!QFileInfo::exists(QDir(sourceDir).filePath(header)))
            fail(QStringLiteral("the header %1 does not exist").arg(header));
        const QString layout = kit::layoutPath(folder, instance);
        if (!QFileInfo::exists(layout))
            fail(QStringLiteral("the layout %1 does not exist").arg(layout));
        const QString layoutClass = rawLayout(layout).value(QStringLiteral("class")).toString();
        if (layoutClass != className)
            fail(QStringLiteral("the layout %1 is for class %2, not %3").arg(layout, layoutClass, className));
        includes += QStringLiteral("#include \"%1\"\n").arg(header);
        rows += QStringLiteral("    X(%1, %2) \\\n").arg(instance, className);
    }
    if (instances.isEmpty())
        throw kit::Error(QStringLiteral("%1: names no screen").arg(tablePath));
    return QStringLiteral("// Made at build time from app/screens.table: do not edit.\n"
                          "#pragma once\n%1\n"
                          "// X(instance, class) for every screen, in the order the start-up creates them.\n"
                          "#define TARNVALE_SCREENS(X) \\\n%2\n")
        .arg(includes, rows);
}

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
    if (args.size() == 6 && args[1] == QLatin1String("--screens")) {
        try {
            return writeOutput(args[5], screenTable(args[2], args[3], args[4])) ? 0 : 1;
        } catch (const kit::Error &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: tarnvale-layout-members FOLDER NAME OUTPUT\n"
                             "       tarnvale-layout-members --screens TABLE SOURCE_DIR FOLDER OUTPUT\n");
        return 2;
    }
    const QString folder = args[1], name = args[2], output = args[3];
    const QString path = kit::layoutPath(folder, name);
    const QString structName = name.section(QLatin1Char('/'), -1);
    const bool screen = !name.contains(QLatin1Char('/'));  // not a template in shared/
    try {
        const QJsonObject layout = kit::readLayout(folder, name);
        if (!isIdentifier(structName))
            throw kit::Error(QStringLiteral("Layout %1: the name is no C++ name").arg(path));

        // The template's controls are declared by the template's own header.
        QSet<QString> inherited;
        const QJsonObject raw = rawLayout(path);
        const QString base = raw.value(QStringLiteral("extends")).toString();
        const QString className = raw.value(QStringLiteral("class")).toString();
        if (screen && !isIdentifier(className))
            throw kit::Error(QStringLiteral("Layout %1: the class is no C++ name").arg(path));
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
            if (!isIdentifier(control_name) || !isIdentifier(kind))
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
        QString instance;
        if (screen) {
            text += QStringLiteral("\n// The screen's one instance, made by the start-up (app/screens.table).\n"
                                   "class %1;\nextern %1 *%2;\n").arg(className, structName);
            instance = QStringLiteral("    static constexpr char kInstanceName[] = \"%1\";\n\n").arg(structName);
        }
        text += QStringLiteral("\nnamespace layouts {\n\nstruct %1 {\n%4"
                               "    explicit %1([[maybe_unused]] kit::Form *screen)\n    {\n%2    }\n\n%3};\n\n}  // namespace layouts\n")
                    .arg(structName, declares, members, instance);
        if (!writeOutput(output, text))
            return 1;
    } catch (const kit::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
