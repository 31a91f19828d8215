// A screen: a top-level window with its own class, one instance reachable by
// name, controls loaded from its layout and handlers wired to them by name.
#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace kit {

class Control;

// The screen is a widget only inside the kit: game code reaches it through
// the kit's own methods (Show, not show), so nothing bypasses the stacking,
// the handlers or the enabled state that the dump and the input gate read.
class Form : protected QWidget {
    Q_OBJECT
public:
    explicit Form(const QString &instanceName);
    ~Form() override;

    QString instanceName() const { return instanceName_; }

    // Show: make visible and bring to the front; the show handler runs only
    // when the screen goes from hidden to visible.
    void Show();
    // Like Show without the explicit bring-to-front (a hidden screen that
    // becomes visible still comes up in front).
    void SetVisible(bool visible);
    // Hide: no handler runs; the screen keeps everything.
    void Hide();
    // Close: runs the close handler and hides; closing the main screen ends the program.
    void Close();
    bool Visible() const { return shown_; }

    // A disabled screen ignores the mouse and keys; its controls keep their
    // look but show no hover frame and no hand cursor meanwhile.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // The screen's own caption; window lists show the program's title for a
    // screen without one.
    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption);
    // What a screen reader calls the window (the layout's accessibleName): the
    // person now speaking, on a screen two people share.
    void SetAccessibleName(const QString &name) { QWidget::setAccessibleName(name); }

    // The window's position on the desktop: its client area's top-left.
    QPoint clientOrigin() const;
    // The client area's size (the caption bar of a captioned screen is not part of it).
    int Width() const { return clientArea()->width(); }
    int Height() const { return clientArea()->height(); }
    // Where the controls lie: the screen itself, or the part below its caption bar.
    QWidget *clientArea() { return client_ ? client_ : this; }
    const QWidget *clientArea() const { return client_ ? client_ : this; }

    // The screen's window, for the kit's plumbing (input, dumps, tests).
    QWidget *widget() { return this; }
    const QWidget *widget() const { return this; }
    // The screen a widget of the kit's is, or null.
    static Form *of(QWidget *widget);

    const QList<Control *> &controls() const { return controls_; }
    Control *control(const QString &name) const;

    // The index of the screen's own slot with this name, or -1: a method every
    // widget has (close, deleteLater) is no handler.
    int resolveHandler(const QString &name) const;
    // Runs a handler resolved above through the error box; -1 runs nothing.
    void invoke(int handler, Control *sender);
    // The control whose event is being handled (the handler's sender).
    Control *sender() const { return sender_; }

    // Creation: layout, member binding, create handler, first show.
    void initialise();
    // Part of the end of the program: the window goes, nothing runs.
    void shutDown();

    bool isMainForm() const { return mainForm_; }
    // The control the layout gives the keyboard first, or null.
    Control *activeControl() const { return focus_; }
    // Activation: the screen becomes the active window (shown, or clicked).
    void activate();
    // A press of the mouse on the screen: as on the desktop, it comes to the
    // front and becomes the active window.
    void pressed();
    // The window system takes the game's stacking again, and the front screen
    // the keyboard (once a box has closed, say), when the running handler is over.
    static void followStacking();

    static constexpr int kHandCursor = -21;

    // For the headers made from the layouts (tools/layouts/members.cpp): the
    // member is bound to the control of that name when the layout loads. A
    // declared member without its control, a control without its member, or
    // a control of another kind stops the loading with the file and the
    // control named.
    template <class T>
    void declare(T *&member, const char *name)
    {
        members_.append({QString::fromLatin1(name), T::staticKind(), [&member](Control *c) { member = static_cast<T *>(c); }});
    }

protected:
    // The screen's own finish to what its layout made, after the members are
    // bound and before the create handler.
    virtual void layoutLoaded() {}

    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Qt moves the focus on when the focused control goes or is disabled: to
    // the next stop in the game's order (kit/keyboard.h).
    bool focusNextPrevChild(bool next) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Qt's own ways bypass the kit: not for the screens built on it either.
    using QWidget::show;
    using QWidget::hide;
    using QWidget::setVisible;
    using QWidget::isVisible;
    using QWidget::setEnabled;
    using QWidget::isEnabled;
    using QWidget::close;
    using QWidget::raise;
    using QWidget::setWindowTitle;

    friend class LayoutLoader;
    friend class Control;
    void bringUp(bool toFront);
    // The screen's own caption bar (the framed screen): the window grows by
    // it and its border around the client area, which the controls go in.
    void addCaptionBar();
    QRect captionRect() const;
    void runFormEvent(int handler);
    void bindMembers(const QString &layout);

    struct Member {
        QString name;
        const char *kind;
        std::function<void(Control *)> bind;
    };
    QList<Member> members_;

    QString instanceName_;
    QList<Control *> controls_;
    QWidget *client_ = nullptr;  // below the caption bar, for a framed screen
    QPoint dragOffset_{-1, -1};  // a caption drag the window manager could not take
    Control *sender_ = nullptr;
    Control *focus_ = nullptr;  // the layout's active control
    QString caption_;
    bool shown_ = false;
    bool enabled_ = true;
    bool mainForm_ = false;
    bool initialVisible_ = false;
    bool framed_ = false;
    QPoint designPosition_{-1, -1};
    QColor color_;
    int onCreate_ = -1, onShow_ = -1, onClose_ = -1, onActivate_ = -1;
};

// Creates the screen as the game does: the instance variable is set before the
// create handler runs, so handlers may already refer to it by name.
// A program ended during start-up (closed at the font notice) creates no more.
bool creationEnded();

template <class T>
void Create(T *&instance)
{
    if (creationEnded())
        return;
    instance = new T;
    instance->initialise();
}

// A screen of the game: the Form (or a Form of its own, such as a dialogue),
// named as the layout that layouts/NAME.h was made from, then that layout's
// control members, which bind to it. `class TForm2 : public kit::Screen<layouts::Form2>`.
template <class Layout, class Base = Form>
class Screen : public Base, public Layout {
protected:
    Screen() : Base(QString::fromLatin1(Layout::kInstanceName)), Layout(this) {}
};

}  // namespace kit
