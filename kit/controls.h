// The control kinds that layouts place on screens. Each is a real widget
// (except the timer) and a kit::Control, so the game drives them the same way
// in play and in the scenario runner.
#pragma once
#include "kit/control.h"

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QWidget>

class QMouseEvent;

namespace kit {

// A picture as a control holds it: the image and the asset it came from.
struct Picture {
    QImage image;
    QString source;
    bool isNull() const { return image.isNull(); }
};

// Shared plumbing: a widget type W that is also a control. Qt's mouse events
// become the control's click, double-click and move. The widget is the kit's
// alone (protected): game code has only the control's methods, so no
// setEnabled or show bypasses the kit's state.
template <class W>
class WidgetControl : protected W, public Control {
public:
    explicit WidgetControl(QWidget *parent) : W(parent)
    {
        W::setMouseTracking(true);
        registerWidget(this);
    }
    QWidget *widget() override { return this; }

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    bool pressed_ = false;
};

class Image : public WidgetControl<QWidget> {
public:
    static const char *staticKind() { return "Image"; }
    explicit Image(QWidget *parent);
    QString kind() const override { return staticKind(); }

    const Picture &picture() const { return picture_; }
    void SetPicture(const Picture &picture);
    // Copies another control's picture, as screens do at run time.
    void AssignPicture(const Image *from) { SetPicture(from->picture()); }

    bool applyProperty(const QString &key, const QJsonValue &value) override;
    void dump(QJsonObject &out) const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void refit();
    Picture picture_;
    QPixmap pixmap_;  // the picture as drawn: see-through colour masked out, made for the ratio below
    qreal pixmapRatio_ = 1;
    bool autoSize_ = false, stretch_ = false, proportional_ = false, center_ = false, transparent_ = false;
};

// A plain text label: transparent or on its colour, optionally sized to its text.
class Label : public WidgetControl<QWidget> {
public:
    static const char *staticKind() { return "Label"; }
    explicit Label(QWidget *parent);
    QString kind() const override { return staticKind(); }
    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption);
    bool applyProperty(const QString &key, const QJsonValue &value) override;
    void settingsApplied() override;
    void dump(QJsonObject &out) const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void refit();
    QString caption_;
    QColor color_;
    bool transparent_ = true, autoSize_ = true, wordWrap_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

// A label drawn twice: the background colour shifted by the offset as a thin
// shadow, the foreground colour on top. Sizes itself to its text plus the offset.
class XPLabel : public WidgetControl<QWidget> {
public:
    static const char *staticKind() { return "XPLabel"; }
    explicit XPLabel(QWidget *parent);
    QString kind() const override { return staticKind(); }
    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption);
    bool applyProperty(const QString &key, const QJsonValue &value) override;
    void settingsApplied() override;
    void dump(QJsonObject &out) const override;

protected:
    void paintEvent(QPaintEvent *) override;
    QStringList eventNames() const override;

private:
    void refit();
    QString caption_;
    QColor foreground_{Qt::white};
    QColor background_{16, 28, 136};
    int offset_ = 1;
    int designHeight_ = 0;  // the layout's height, which the text's ink keeps within
};

// A push button: a plate of rusty metal (see drawMetalFace) with a centred caption.
class XPButton : public WidgetControl<QWidget> {
public:
    static const char *staticKind() { return "XPButton"; }
    explicit XPButton(QWidget *parent);
    QString kind() const override { return staticKind(); }
    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption) { caption_ = caption; update(); }
    bool applyProperty(const QString &key, const QJsonValue &value) override;
    void dump(QJsonObject &out) const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override { update(); }
    QStringList eventNames() const override;

private:
    QString caption_;
};

// A speed button: flat ones draw no frame until the mouse is over them (raised
// then, sunken while pressed); a disabled one is drawn greyed. Optional glyph
// left of the caption, its bottom-left colour see-through.
class SpeedButton : public WidgetControl<QWidget> {
public:
    static const char *staticKind() { return "SpeedButton"; }
    explicit SpeedButton(QWidget *parent);
    QString kind() const override { return staticKind(); }
    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption) { caption_ = caption; update(); }
    void SetEnabled(bool enabled) override;
    bool applyProperty(const QString &key, const QJsonValue &value) override;
    void dump(QJsonObject &out) const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override { update(); }

private:
    QString caption_;
    bool flat_ = true;
    Picture glyph_;
    QPixmap glyphPixmap_;  // made for the ratio below
    qreal glyphRatio_ = 1;
};

// A single-line edit field with a typing limit.
class Edit : public WidgetControl<QLineEdit> {
public:
    static const char *staticKind() { return "Edit"; }
    explicit Edit(QWidget *parent);
    QString kind() const override { return staticKind(); }
    QString Text() const { return text(); }
    // The program may set a text longer than the typing limit.
    void SetText(const QString &text);
    bool applyProperty(const QString &key, const QJsonValue &value) override;
    void dump(QJsonObject &out) const override;

protected:
    void mouseClick(QPoint local) override;
    QStringList eventNames() const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class TypingLimit;
    // The limit holds for whatever the player puts in (keys, paste, the
    // middle button, a drop, an input method); the program may set more.
    int typingLimit_ = 0;
    bool programSetting_ = false;
    QString lastText_;  // the text before the edit being checked
};

class ProgressBar : public WidgetControl<QWidget> {
public:
    static const char *staticKind() { return "ProgressBar"; }
    explicit ProgressBar(QWidget *parent);
    QString kind() const override { return staticKind(); }
    int Position() const { return position_; }
    // The bar shows no more than its range.
    void SetPosition(int position);
    bool applyProperty(const QString &key, const QJsonValue &value) override;
    void dump(QJsonObject &out) const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int min_ = 0, max_ = 100, position_ = 0;
};

// A panel with an outer and an inner bevel.
class Panel : public WidgetControl<QWidget> {
public:
    static const char *staticKind() { return "Panel"; }
    explicit Panel(QWidget *parent);
    QString kind() const override { return staticKind(); }
    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption) { caption_ = caption; update(); }
    bool applyProperty(const QString &key, const QJsonValue &value) override;
    void dump(QJsonObject &out) const override;

protected:
    void paintEvent(QPaintEvent *) override;
    QStringList eventNames() const override;

private:
    enum Bevel { None, Raised, Lowered };
    static Bevel parseBevel(const QJsonValue &value);
    QString caption_;
    QColor color_;
    Bevel outer_ = Raised, inner_ = None;
};

// A list of text lines, one item per line, never wrapped; its own vertical
// scroll bar shows when the lines no longer fit.
class ListBox : public WidgetControl<QListWidget> {
public:
    static const char *staticKind() { return "ListBox"; }
    explicit ListBox(QWidget *parent);
    QString kind() const override { return staticKind(); }

    void AddItem(const QString &text);
    void Clear() { clear(); }
    int Count() const { return count(); }
    QStringList Items() const;
    int ItemIndex() const { return currentRow(); }

    bool aimAtEntry(const QString &text, QPoint *local) override;
    bool applyProperty(const QString &key, const QJsonValue &value) override;
    void dump(QJsonObject &out) const override;

protected:
    void mouseClick(QPoint local) override;
    QPoint keyClickPoint() const override;
    // An entry added without reading it out (a folder's files).
    void addEntry(const QString &text);
    // Taking the focus leaves the selection alone: nothing is picked until clicked.
    void focusInEvent(QFocusEvent *event) override { QWidget::focusInEvent(event); }
    int itemHeight_ = 13;
};

// A list of one folder's plain files matching a mask ("*.wav;*.mp3"), by
// name, sorted without regard to case; folders are never listed.
class FileListBox : public ListBox {
public:
    static const char *staticKind() { return "FileListBox"; }
    explicit FileListBox(QWidget *parent) : ListBox(parent) {}
    QString kind() const override { return staticKind(); }

    // A folder that does not exist leaves the list on the working directory.
    void SetDirectory(const QString &path);
    QString Directory() const { return directory_; }
    // The selected entry's full path, or the empty text with nothing selected.
    QString FileName() const;

    bool applyProperty(const QString &key, const QJsonValue &value) override;
    void dump(QJsonObject &out) const override;

private:
    void refresh();
    QString directory_;
    QStringList mask_{QStringLiteral("*.*")};
    QStringList names_;  // the entries' own names (see fromLocalName), as listed
};

// A panel with a coloured border of a given width and rounded corners.
class XPPanel : public WidgetControl<QWidget> {
public:
    static const char *staticKind() { return "XPPanel"; }
    explicit XPPanel(QWidget *parent);
    QString kind() const override { return staticKind(); }
    bool applyProperty(const QString &key, const QJsonValue &value) override;
    void dump(QJsonObject &out) const override;

protected:
    void paintEvent(QPaintEvent *) override;
    QStringList eventNames() const override { return {QStringLiteral("Click"), QStringLiteral("MouseMove")}; }

private:
    QColor color_{Qt::black};
    QColor borderColor_{Qt::black};
    int borderWidth_ = 1;
    QString caption_;
};

// A radio button: a round mark and its caption to the right. Checking one
// unchecks the other radio buttons that share its parent, so at most one of a
// group is checked; a click on an enabled one checks it.
class RadioButton : public WidgetControl<QWidget> {
public:
    static const char *staticKind() { return "RadioButton"; }
    explicit RadioButton(QWidget *parent);
    QString kind() const override { return staticKind(); }
    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption) { caption_ = caption; update(); }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool applyProperty(const QString &key, const QJsonValue &value) override;
    void dump(QJsonObject &out) const override;

protected:
    void mouseClick(QPoint local) override;
    void paintEvent(QPaintEvent *) override;
    QStringList eventNames() const override { return {QStringLiteral("Click"), QStringLiteral("MouseMove")}; }

private:
    QString caption_;
    QColor color_;  // invalid: the parent shows through
    bool checked_ = false;
};

// A timer: while enabled it ticks every interval. Enabling starts the period
// afresh; a tick may change its own interval, which counts from that tick.
class Timer : public Control {
public:
    static const char *staticKind() { return "Timer"; }
    Timer() { Control::SetEnabled(false); }
    ~Timer() override;
    QString kind() const override { return staticKind(); }
    void SetEnabled(bool enabled) override;
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool applyProperty(const QString &key, const QJsonValue &value) override;
    void dump(QJsonObject &out) const override;

protected:
    QStringList eventNames() const override { return {QStringLiteral("Timer")}; }

private:
    void arm();
    void disarm();
    void tick();
    int interval_ = 1000;
    int pending_ = 0;
};

}  // namespace kit
