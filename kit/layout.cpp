/*
 * Turns a layout file into a live form. load() gets the merged settings from readLayout(), copies
 * the window's own onto the Form, then makes and configures the controls one after another in file
 * order. The table behind controlKinds() says how a control is made and which settings go first;
 * the control itself says whether it knows a key. Parents, duplicates and the active control are
 * looked up by name among the controls the form holds by then. Unknown keys, handlers and kinds
 * end in fail(), which breaks off the loading with an Error.
 */
#include "kit/layout.h"
#include "kit/layout_numbers.h"

#include "kit/application.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/layout_file.h"
#include "kit/media_player.h"
#include "kit/style.h"

#include <QJsonArray>
#include <QJsonObject>

namespace kit {

namespace {

// What the loader knows of each kind of control: how to make one, whether it
// is a window of its own (those lie above the painted ones, whatever their
// order), and the settings it applies first, in this order (a layout object's
// keys come sorted, so an order that matters must be said here). The other
// settings follow.
struct ControlKind {
    const char *name;
    Control *(*make)(QWidget *parent);
    bool windowed;
    QStringList firstSettings;
};

// Font and geometry first, so auto-sizing sees them.
const QStringList kGeometryFirst = {"font", "autoSize", "left", "top", "width", "height"};

template <class T>
Control *make(QWidget *parent) { return new T(parent); }

// The list is built on the first call and not changed afterwards, so the pointers findKind() hands
// out into it stay valid.
const QList<ControlKind> &controlKinds()
{
    static const QList<ControlKind> kinds = {
        {"Image", make<Image>, false, kGeometryFirst},
        {"Label", make<Label>, false, kGeometryFirst},
        {"XPLabel", make<XPLabel>, false, kGeometryFirst},
        {"SpeedButton", make<SpeedButton>, false, kGeometryFirst},
        {"XPButton", make<XPButton>, true, kGeometryFirst},
        {"Edit", make<Edit>, true, kGeometryFirst},
        {"ProgressBar", make<ProgressBar>, true, kGeometryFirst},
        {"Panel", make<Panel>, true, kGeometryFirst},
        {"XPPanel", make<XPPanel>, true, kGeometryFirst},
        {"RadioButton", make<RadioButton>, true, kGeometryFirst},
        {"ListBox", make<ListBox>, true, kGeometryFirst},
        {"FileListBox", make<FileListBox>, true, kGeometryFirst},
        {"MediaPlayer", make<MediaPlayer>, true, kGeometryFirst},
        // The period before switching on, so the first tick comes one period later.
        {"Timer", [](QWidget *) -> Control * { return new Timer; }, false, {"interval", "enabled"}},
    };
    return kinds;
}

const ControlKind *findKind(const QString &name)
{
    for (const ControlKind &kind : controlKinds())
        if (name == QLatin1String(kind.name))
            return &kind;
    return nullptr;
}

// Does not return, so number() in load() needs no value after its catch branch. The leading
// "Layout " matters: load() looks for it to tell a finished message from one that still lacks its
// place.
[[noreturn]] void fail(const QString &where, const QString &what)
{
    throw Error(QStringLiteral("Layout %1: %2").arg(where, what));
}

}  // namespace

void LayoutLoader::load(Form *form, const QString &resource)
{
    // The file with its template and named styles resolved (kit/layout_file.h).
    const QString folder = resource.section(QLatin1Char('/'), 0, -2);
    // Splitting and joining must give the same path: ":/layouts/main.json" becomes ":/layouts" and
    // "main", and layoutPath() restores it. A bare "main.json" has no folder, comes back as
    // "/main.json" and is refused.
    const QString name = resource.section(QLatin1Char('/'), -1).chopped(int(qstrlen(".json")));
    if (!resource.endsWith(QLatin1String(".json")) || layoutPath(folder, name) != resource)
        fail(resource, QStringLiteral("is not a layout file"));
    const QJsonObject layout = readLayout(folder, name);

    const QString className = layout.value(QStringLiteral("class")).toString();
    if (className != QLatin1String(form->metaObject()->className()))
        fail(resource, QStringLiteral("is for class %1, not %2").arg(className, QLatin1String(form->metaObject()->className())));

    // Handlers are the screen's own slots, looked up once here.
    auto handler = [&](const QString &where, const QJsonValue &value) {
        const QString name = value.toString();
        const int index = form->resolveHandler(name);
        if (index < 0)
            fail(resource, QStringLiteral("%1 names handler %2, which is not a slot of %3").arg(where, name, className));
        return index;
    };

    // "version" and "extends" are not listed because readLayout() has already taken them out. A
    // new screen setting has to be added here as well as read below, or layouts using it are
    // refused.
    static const QStringList formKeys = {"class", "width", "height", "color", "font", "visible", "main",
                                         "frame", "caption", "position", "controls", "activeControl",
                                         "onCreate", "onShow", "onClose", "onActivate",
                                         "accessibleName"};
    for (auto it = layout.begin(); it != layout.end(); ++it)
        if (!formKeys.contains(it.key()))
            fail(resource, QStringLiteral("unknown screen setting \"%1\"").arg(it.key()));

    // layoutNumber() knows the key and the range but not the file, so its Error is thrown again
    // with the resource in front. An absent value is no number either, which makes width and
    // height obligatory: 640 passes, 640.5 and "640" do not.
    auto number = [&](const QString &key, const QJsonValue &value, int lo, int hi) {
        try {
            return layoutNumber(key, value, lo, hi);
        } catch (const Error &e) {
            fail(resource, e.text());
        }
    };
    form->setFixedSize(number(QStringLiteral("width"), layout.value(QStringLiteral("width")), 1, kLayoutCoordinateLimit),
                       number(QStringLiteral("height"), layout.value(QStringLiteral("height")), 1, kLayoutCoordinateLimit));
    form->color_ = parseColor(layout.value(QStringLiteral("color")).toString(QStringLiteral("btnface")));
    QColor fontColor = Qt::black;
    applyFont(form, layout.value(QStringLiteral("font")).toObject(), &fontColor);
    form->initialVisible_ = layout.value(QStringLiteral("visible")).toBool(false);
    form->mainForm_ = layout.value(QStringLiteral("main")).toBool(false);
    form->framed_ = layout.value(QStringLiteral("frame")).toString() == QLatin1String("dialog");
    form->caption_ = layout.value(QStringLiteral("caption")).toString();
    // What a screen reader calls the window (the place, the person); the
    // window's title stays the caption or the program's title.
    form->setAccessibleName(layout.value(QStringLiteral("accessibleName")).toString());
    if (form->framed_)
        form->addCaptionBar();
    // Counts only as a pair; with more or fewer entries designPosition_ keeps the value it had.
    const QJsonArray position = layout.value(QStringLiteral("position")).toArray();
    if (position.size() == 2)
        form->designPosition_ = QPoint(number(QStringLiteral("position"), position[0], 0, kLayoutCoordinateLimit),
                                       number(QStringLiteral("position"), position[1], 0, kLayoutCoordinateLimit));
    if (layout.contains(QStringLiteral("onCreate")))
        form->onCreate_ = handler(QStringLiteral("onCreate"), layout.value(QStringLiteral("onCreate")));
    if (layout.contains(QStringLiteral("onShow")))
        form->onShow_ = handler(QStringLiteral("onShow"), layout.value(QStringLiteral("onShow")));
    if (layout.contains(QStringLiteral("onClose")))
        form->onClose_ = handler(QStringLiteral("onClose"), layout.value(QStringLiteral("onClose")));
    if (layout.contains(QStringLiteral("onActivate")))
        form->onActivate_ = handler(QStringLiteral("onActivate"), layout.value(QStringLiteral("onActivate")));

    for (const QJsonValue &entry : layout.value(QStringLiteral("controls")).toArray()) {
        const QJsonObject spec = entry.toObject();
        const QString kind = spec.value(QStringLiteral("kind")).toString();
        const QString name = spec.value(QStringLiteral("name")).toString();
        if (name.isEmpty())
            fail(resource, QStringLiteral("a %1 without a name").arg(kind));
        if (form->control(name))
            fail(resource, QStringLiteral("two controls named %1").arg(name));
        QWidget *parent = form->clientArea();
        if (spec.contains(QStringLiteral("parent"))) {  // a control inside another (a label in a panel)
            // Finds only controls made so far, so a holder must stand earlier in the list than
            // what lies in it, and it needs a widget to be the parent.
            Control *holder = form->control(spec.value(QStringLiteral("parent")).toString());
            if (!holder || !holder->widget())
                fail(resource, QStringLiteral("%1 lies in %2, which is not on the screen").arg(name, spec.value(QStringLiteral("parent")).toString()));
            parent = holder->widget();
        }
        const ControlKind *kindOf = findKind(kind);
        if (!kindOf)
            fail(resource, QStringLiteral("%1 is of unknown kind \"%2\"").arg(name, kind));
        Control *control = kindOf->make(parent);
        control->name_ = name;
        control->form_ = form;
        control->layoutCaption_ = spec.value(QStringLiteral("caption")).toString();
        form->controls_.append(control);
        if (QWidget *w = control->widget())
            w->setObjectName(name);
        const QString where = QStringLiteral("%1.%2").arg(resource, name);
        try {
            // First pass, in the kind's order: a Label with caption, font, kind, left, name and
            // width gets font, left and width here, and caption, kind and name from the next loop.
            for (const QString &key : kindOf->firstSettings)
                if (spec.contains(key) && !control->applyProperty(key, spec.value(key)))
                    fail(where, QStringLiteral("%1 has no setting \"%2\"").arg(kind, key));
            // Second pass, in sorted key order. "kind" and "name" are not skipped, so
            // applyProperty() has to accept them; "parent" is, having been used above.
            for (auto it = spec.begin(); it != spec.end(); ++it) {
                if (kindOf->firstSettings.contains(it.key()) || it.key() == QLatin1String("parent"))
                    continue;
                // The prefix alone decides: a key beginning with "on" is taken as an event naming
                // a slot, so an ordinary setting cannot start with these letters.
                if (it.key().startsWith(QLatin1String("on"))) {
                    if (!control->wireEvent(it.key(), handler(name + QLatin1Char('.') + it.key(), it.value())))
                        fail(where, QStringLiteral("%1 has no event \"%2\"").arg(kind, it.key()));
                } else if (!control->applyProperty(it.key(), it.value())) {
                    fail(where, QStringLiteral("%1 has no setting \"%2\"").arg(kind, it.key()));
                }
            }
        } catch (const Error &e) {
            // Errors from fail() above already say where they happened and pass unchanged. One
            // thrown inside applyProperty(), such as layoutNumber()'s, gets the file and the
            // control added. Without this test the first sort would carry two prefixes.
            if (e.text().startsWith(QLatin1String("Layout ")))
                throw;
            fail(where, e.text());
        }
        control->settingsApplied();
    }
    // Raising in list order keeps the windowed controls' order among themselves: with A and C
    // painted, B and D windowed, siblings A, B, C, D end up as A, C, B, D. The lookup needs kind()
    // to return the name used in the table.
    for (Control *c : form->controls_)
        if (findKind(c->kind())->windowed && c->widget())
            c->widget()->raise();
    // Comes after the loop because the control has to exist. focus_ only remembers it; no focus is
    // set here.
    if (layout.contains(QStringLiteral("activeControl"))) {
        const QString name = layout.value(QStringLiteral("activeControl")).toString();
        if (!form->control(name))
            fail(resource, QStringLiteral("the active control %1 is not on the screen").arg(name));
        form->focus_ = form->control(name);
    }
}

}  // namespace kit
