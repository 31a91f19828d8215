/*
 * Reads a layout with its templates and merges them into one plain JSON object. screen() loads a
 * file, calls itself for the template that file extends, then lays the file's own settings and
 * controls over the result; control() does the same for a single control. Named fonts and colours
 * are replaced on the way from shared/styles.json, which a Reader keeps once it has read it.
 * Problems found here throw through refuse(), so the caller gets a complete object or an Error.
 */
#include "kit/layout_file.h"

#include "kit/application.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace kit {

namespace {

[[noreturn]] void refuse(const QString &where, const QString &what)
{
    throw Error(QStringLiteral("Layout %1: %2").arg(where, what));
}

// Templates may build on templates; a loop among them stops here.
constexpr int kTemplateDepth = 8;

// Only these keys are looked up as named colours. A colour setting under another key would reach
// its control as written, so it has to be added here.
const QStringList kColourKeys = {"color", "borderColor", "foreground", "background"};

class Reader {
public:
    explicit Reader(const QString &folder) : folder_(folder) {}

    QJsonObject file(const QString &name) const
    {
        const QString path = layoutPath(folder_, name);
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            refuse(path, QStringLiteral("not built into the program"));
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &parseError);
        if (doc.isNull())
            refuse(path, parseError.errorString());
        if (!doc.isObject())
            refuse(path, QStringLiteral("is not an object"));
        QJsonObject object = doc.object();
        // Templates and the styles file are read through here too, so each needs its own
        // "version".
        const QJsonValue version = object.value(QStringLiteral("version"));
        if (version.isUndefined())
            refuse(path, QStringLiteral("has no \"version\""));
        // A JSON document holds an array or an object, not a bare value, so the version is wrapped
        // for printing: 2 becomes "[2]" and then loses its brackets.
        if (version != QJsonValue(kLayoutVersion))
            refuse(path, QStringLiteral("is of version %1; this program reads version %2")
                           .arg(QString::fromUtf8(QJsonDocument(QJsonArray{version}).toJson(QJsonDocument::Compact)).mid(1).chopped(1))
                           .arg(kLayoutVersion));
        // Taken out so that it is not merged and does not reach the loader, which refuses screen
        // settings it does not know.
        object.remove(QStringLiteral("version"));
        return object;
    }

    // depth is 0 for the layout asked for and 1 for its template; 9 is refused, so a screen can
    // stand on a chain of eight templates at most.
    QJsonObject screen(const QString &name, int depth = 0)
    {
        const QString path = layoutPath(folder_, name);
        if (depth > kTemplateDepth)
            refuse(path, QStringLiteral("its templates extend each other in a loop"));
        QJsonObject own = file(name);
        if (!own.contains(QStringLiteral("extends"))) {
            QJsonArray controls;
            for (const QJsonValue &entry : own.value(QStringLiteral("controls")).toArray()) {
                const QJsonObject control = entry.toObject();
                if (control.contains(QStringLiteral("before")))
                    refuse(path + QLatin1Char('.') + control.value(QStringLiteral("name")).toString(),
                         QStringLiteral("\"before\" places a control among a template's, and this layout has none"));
                controls.append(this->control(path, control, depth));
            }
            own = settings(path, own);
            own.insert(QStringLiteral("controls"), controls);
            return own;
        }

        const QString base = QStringLiteral("shared/") + own.take(QStringLiteral("extends")).toString();
        QJsonObject merged = screen(base, depth + 1);
        QJsonArray controls = merged.take(QStringLiteral("controls")).toArray();
        const QJsonArray ownControls = own.take(QStringLiteral("controls")).toArray();
        for (auto it = own.begin(); it != own.end(); ++it)
            it->isNull() ? void(merged.remove(it.key())) : void(merged.insert(it.key(), it.value()));
        // Runs after the merge to replace names this file brought in. Fonts from the template are
        // objects by now and stay objects.
        merged = settings(path, merged);

        for (const QJsonValue &entry : ownControls) {
            QJsonObject control = entry.toObject();
            // Matching goes by the name written in this file; a name that only the control's own
            // template gives is not seen.
            const QString name = control.value(QStringLiteral("name")).toString();
            const QString where = path + QLatin1Char('.') + name;
            const int at = indexOf(controls, name);
            if (at >= 0) {
                if (control.contains(QStringLiteral("before")))
                    refuse(where, QStringLiteral("is the template's own control; \"before\" only places a new one"));
                // The control keeps its place in the painting order. A null in an override without
                // "extends" survives control() and makes overlay() remove the key; with "extends"
                // it is used up on that control template instead.
                QJsonObject changed = controls.at(at).toObject();
                overlay(changed, this->control(path, control, depth));
                controls.replace(at, changed);
                continue;
            }
            if (control.contains(QStringLiteral("before"))) {
                // Taken out because it steers the merge and is no setting of the control. The
                // search covers the list as merged so far, new controls included: C before B turns
                // [A, B] into [A, C, B].
                const QString before = control.take(QStringLiteral("before")).toString();
                const int place = indexOf(controls, before);
                if (place < 0)
                    refuse(where, QStringLiteral("goes before %1, which is not on the screen").arg(before));
                controls.insert(place, this->control(path, control, depth));
            } else {
                controls.append(this->control(path, control, depth));
            }
        }
        merged.insert(QStringLiteral("controls"), controls);
        return merged;
    }

private:
    QJsonObject control(const QString &path, QJsonObject spec, int depth)
    {
        const QString where = path + QLatin1Char('.') + spec.value(QStringLiteral("name")).toString();
        if (spec.contains(QStringLiteral("extends"))) {
            if (depth > kTemplateDepth)
                refuse(where, QStringLiteral("its templates extend each other in a loop"));
            const QString base = QStringLiteral("shared/") + spec.take(QStringLiteral("extends")).toString();
            // The template may extend another, so it is resolved first and this control's keys
            // then win over it. The depth carries on from the screen's own.
            QJsonObject merged = control(layoutPath(folder_, base), file(base), depth + 1);
            overlay(merged, spec);
            spec = merged;
        }
        return settings(where, spec);
    }

    // Named fonts and colours replaced by what they name.
    QJsonObject settings(const QString &where, QJsonObject spec)
    {
        // Only values change during the loop, not keys, so the iterator stays valid. It looks at
        // the top level alone; font() sees to the colour inside a font.
        for (auto it = spec.begin(); it != spec.end(); ++it) {
            if (it.key() == QLatin1String("font"))
                *it = font(where, it.value());
            else if (kColourKeys.contains(it.key()))
                *it = colour(it.value());
        }
        return spec;
    }

    QJsonValue font(const QString &where, const QJsonValue &value)
    {
        QJsonObject spec = value.toObject();
        if (value.isString()) {
            const QJsonValue named = styles().value(QStringLiteral("fonts")).toObject().value(value.toString());
            if (!named.isObject())
                refuse(where, QStringLiteral("names font \"%1\", which shared/styles.json does not have").arg(value.toString()));
            spec = named.toObject();
        } else if (!value.isObject()) {
            return value;  // the font parser says what is wrong with it
        }
        // Applies to fonts from the styles file as well as to those written out, so a named font
        // may itself use a named colour.
        if (spec.contains(QStringLiteral("color")))
            spec.insert(QStringLiteral("color"), colour(spec.value(QStringLiteral("color"))));
        return spec;
    }

    // Unlike an unknown font, an unknown colour name is no error here: it may be a plain colour
    // such as "btnface" and goes on as written. The styles file is read whatever the value, so a
    // layout with a colour setting needs one.
    QJsonValue colour(const QJsonValue &value)
    {
        const QJsonValue named = styles().value(QStringLiteral("colors")).toObject().value(value.toString());
        return value.isString() && named.isString() ? named : value;
    }

    const QJsonObject &styles()
    {
        if (!stylesRead_) {
            styles_ = file(QStringLiteral("shared/styles"));
            stylesRead_ = true;
        }
        return styles_;
    }

    // A template's keys changed by the layout's own; null takes one away.
    static void overlay(QJsonObject &base, const QJsonObject &own)
    {
        // {"left": 10, "caption": "OK"} overlaid with {"left": 20, "caption": null} leaves
        // {"left": 20}.
        for (auto it = own.begin(); it != own.end(); ++it)
            it->isNull() ? void(base.remove(it.key())) : void(base.insert(it.key(), it.value()));
    }

    static int indexOf(const QJsonArray &controls, const QString &name)
    {
        for (int i = 0; i < controls.size(); ++i)
            if (controls.at(i).toObject().value(QStringLiteral("name")).toString() == name)
                return i;
        return -1;
    }

    QString folder_;
    QJsonObject styles_;
    bool stylesRead_ = false;
};

}  // namespace

QString layoutPath(const QString &folder, const QString &name)
{
    return QStringLiteral("%1/%2.json").arg(folder, name);
}

QJsonObject readLayout(const QString &folder, const QString &name)
{
    return Reader(folder).screen(name);
}

}  // namespace kit
