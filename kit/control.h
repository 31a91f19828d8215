// The base of every control a layout can place on a screen: its name, the
// handlers wired to its events, visibility, enabled state, hint and cursor.
#pragma once
#include <QHash>
#include <QJsonObject>
#include <QString>

class QWidget;

namespace kit {

class Form;

class Control {
public:
    virtual ~Control();

    QString Name() const { return name_; }
    Form *owner() const { return form_; }
    virtual QString kind() const = 0;
    // The control's widget, or null for a control that draws nothing (a timer):
    // the kit's plumbing (input, hints, accessibility, tests) reaches it here.
    virtual QWidget *widget() { return nullptr; }
    const QWidget *widget() const { return const_cast<Control *>(this)->widget(); }
    // The control a widget of the kit's stands for, or null.
    static Control *of(const QObject *widget);

    bool Visible() const;
    void SetVisible(bool visible);
    // Position within the screen (or the panel holding the control).
    int Left() const;
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    QString Hint() const { return hint_; }
    void SetHint(const QString &hint) { hint_ = hint; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool on) { showHint_ = on; }
    bool handCursor() const { return handCursor_; }
    void SetCursor(int cursor);

    // Keyboard play (kit/keyboard.cpp). The control reacts to a click (a
    // handler is wired to its click or double-click).
    bool reactsToClick() const;
    // Enter or Space on the focused control: the click a mouse would make,
    // through the same gate (a box open, the screen disabled) and handler;
    // `open` (Enter) adds the double-click where one is wired (a list's entry).
    void clickByKey(bool open);
    // The keyboard's focus arrived: what a mouse's moves over it would do
    // (its move handler, then its hover hint, shown beside it).
    void hoverByKey();
    // The short name the layout gives what the control shows ("Карлик"),
    // for a screen reader; see kit/accessibility.cpp for how names are chosen.
    QString spokenName() const { return spokenName_; }
    // The caption the layout gave, which the spoken name stands for.
    QString layoutCaption() const { return layoutCaption_; }

    // For lists: scrolls the entry with this text into view and gives the
    // point a player would click to reach it. False when there is none.
    virtual bool aimAtEntry(const QString &, QPoint *) { return false; }

    // The screen was enabled or disabled: the hand cursor and the hover look
    // follow whether it takes input.
    void screenEnabledChanged();

    // Loading and dumping.
    virtual bool applyProperty(const QString &key, const QJsonValue &value);
    // The layout has given all of the control's settings (a label sizes itself
    // to its text once, in its final font, rather than after every setting).
    virtual void settingsApplied() {}
    virtual void dump(QJsonObject &out) const;
    bool wireEvent(const QString &key, int handler);

protected:
    // Marks the widget as this control's, for of() above.
    void registerWidget(QWidget *widget);

    // Where a key's click lands: the middle, or a list's current entry.
    virtual QPoint keyClickPoint() const;

    // Input, reached only through Qt's mouse events (see WidgetControl) and
    // the keyboard's stand-ins above.
    virtual void mouseClick(QPoint local);
    virtual void mouseDoubleClick(QPoint local);
    virtual void mouseMove(QPoint local);
    void applyCursor();

    // Runs the handler wired to this event, if any.
    void fire(const char *event);
    // The kinds of events this control can wire ("Click", "DblClick", ...).
    virtual QStringList eventNames() const;

private:
    friend class Form;
    friend class LayoutLoader;
    QString name_;
    Form *form_ = nullptr;
    QHash<QString, int> events_;  // event name to the screen's slot index
    bool enabled_ = true;
    QString hint_;
    bool showHint_ = false;
    bool handCursor_ = false;
    QString spokenName_;
    QString layoutCaption_;
};

}  // namespace kit
