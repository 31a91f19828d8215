/*
 * Turns a layout's JSON values into colours and widget fonts. A font object is checked for unknown
 * keys first, then built with defaults for what it omits, its colour going through the same parser
 * as a plain colour value. Unknown names throw, so a misspelt layout does not pass silently.
 */
#include "kit/style.h"
#include "kit/layout_numbers.h"

#include "kit/application.h"
#include "kit/fonts.h"

#include <QFont>
#include <QJsonObject>

namespace kit {

QColor buttonFace() { return QColor(212, 208, 200); }

QColor parseColor(const QJsonValue &value)
{
    const QString name = value.toString();
    static const QHash<QString, QColor> named = {
        {QStringLiteral("black"), QColor(0, 0, 0)},        {QStringLiteral("white"), QColor(255, 255, 255)},
        {QStringLiteral("lime"), QColor(0, 255, 0)},       {QStringLiteral("green"), QColor(0, 128, 0)},
        {QStringLiteral("yellow"), QColor(255, 255, 0)},   {QStringLiteral("red"), QColor(255, 0, 0)},
        {QStringLiteral("maroon"), QColor(128, 0, 0)},     {QStringLiteral("navy"), QColor(0, 0, 128)},
        {QStringLiteral("blue"), QColor(0, 0, 255)},       {QStringLiteral("gray"), QColor(128, 128, 128)},
        {QStringLiteral("silver"), QColor(192, 192, 192)}, {QStringLiteral("olive"), QColor(128, 128, 0)},
        {QStringLiteral("purple"), QColor(128, 0, 128)},   {QStringLiteral("teal"), QColor(0, 128, 128)},
        {QStringLiteral("aqua"), QColor(0, 255, 255)},     {QStringLiteral("fuchsia"), QColor(255, 0, 255)},
        {QStringLiteral("btnface"), buttonFace()},         {QStringLiteral("windowtext"), QColor(0, 0, 0)},
        {QStringLiteral("graytext"), QColor(128, 128, 128)},
    };
    // The lookup is case-sensitive: "red" is found, "Red" falls through to the throw.
    if (named.contains(name))
        return named.value(name);
    // The '#' test matters because Qt also accepts names outside the table, such as "orange",
    // which would otherwise pass.
    if (name.startsWith(QLatin1Char('#')) && QColor::isValidColorName(name))
        return QColor::fromString(name);
    throw Error(QStringLiteral("Unknown colour \"%1\" in a layout").arg(name));
}

void applyFont(QWidget *widget, const QJsonValue &value, QColor *color)
{
    const QJsonObject spec = value.toObject();
    for (auto it = spec.begin(); it != spec.end(); ++it) {
        static const QStringList known = {"name", "size", "bold", "italic", "color"};
        if (!known.contains(it.key()))
            throw Error(QStringLiteral("Unknown font setting \"%1\" in a layout").arg(it.key()));
    }
    const QString face = spec.value(QStringLiteral("name")).toString(QStringLiteral("MS Sans Serif"));
    QFont font(familyFor(face));
    font.setPixelSize(spec.contains(QStringLiteral("size"))
                         ? layoutNumber(QStringLiteral("font size"), spec.value(QStringLiteral("size")), 1, 1000) : 11);
    font.setBold(spec.value(QStringLiteral("bold")).toBool(false));
    font.setItalic(spec.value(QStringLiteral("italic")).toBool(false));
    // Without a "color" key the caller's value stays as it was; with a null `color` the setting is
    // not even parsed, so a bad colour name goes unreported.
    if (color && spec.contains(QStringLiteral("color")))
        *color = parseColor(spec.value(QStringLiteral("color")));
    // Comes last, so a bad size or colour that throws leaves the widget's font untouched.
    setLayoutFont(widget, font, face);
}

}  // namespace kit
