#include "kit/boxes.h"

#include "kit/application.h"
#include "kit/form.h"
#include "kit/window_hints.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace kit {

namespace {
// Beside the caption in a title bar: the close button and the margins.
constexpr int kTitleBarRoom = 72;

// Some window managers offer a minimise button on every dialog (openbox reads
// no hint that removes it but the window's type). A box that went down that
// way comes straight back: it stays modal, and the game would wait for it
// unseen.
class StaysUp : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::WindowStateChange && box->isMinimized())
            QTimer::singleShot(0, box, [box] {
                box->showNormal();
                box->raise();
                box->activateWindow();
            });
        return false;
    }
};
}  // namespace

// A small framed box captioned with the title: the text word-wrapped to at most
// half the desktop's width (the box grows downwards), one OK centred below.
// Enter and Escape both press OK.
static void runBox(const QString &text, bool withErrorIcon)
{
    // The screens shown before the box (the title, at start) go up now,
    // not once the box is built and its loop runs.
    WindowHints::flush();
    QDialog box(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                             | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.setWindowTitle(Application::title());
    box.setAccessibleDescription(text);  // what a screen reader says as the box opens
    box.setWindowModality(Qt::ApplicationModal);
    box.setAttribute(Qt::WA_DeleteOnClose, false);

    auto *label = new QLabel(&box);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    const int maxWidth = QGuiApplication::primaryScreen()->geometry().width() / 2;
    const QFontMetrics metrics(label->font());
    int natural = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        natural = qMax(natural, metrics.horizontalAdvance(line));
    label->setFixedWidth(qMin(natural + 2, maxWidth));

    auto *ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    auto *textRow = new QHBoxLayout;
    if (withErrorIcon) {
        auto *icon = new QLabel(&box);
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        icon->setPixmap(box.style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(size, size));
        icon->setAlignment(Qt::AlignTop);
        textRow->addWidget(icon);
        textRow->addSpacing(8);
    }
    textRow->addWidget(label);
    auto *column = new QVBoxLayout(&box);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(14, 14, 14, 10);
    column->addLayout(textRow);
    column->addSpacing(10);
    column->addWidget(ok, 0, Qt::AlignHCenter);

    // As wide as its caption needs in a window manager's title bar: the title
    // in bold, the frame's close button and the margins beside it.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int captionWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    const QMargins margins = column->contentsMargins();
    column->addItem(new QSpacerItem(captionWidth - margins.left() - margins.right(), 0, QSizePolicy::Fixed, QSizePolicy::Minimum));

    StaysUp staysUp;
    box.installEventFilter(&staysUp);
    box.adjustSize();
    const QRect desk = QGuiApplication::primaryScreen()->geometry();
    box.move(desk.x() + (desk.width() - box.width()) / 2, desk.y() + (desk.height() - box.height()) / 2);
    WindowHints::beforeMap(&box, WindowHints::Role::Box);  // no minimise or maximise: the box stays until OK
    box.show();
    WindowHints::afterMap(&box);
    box.exec();  // Escape rejects: it counts as OK as well
    Form::followStacking();  // the keyboard goes back to the front screen
}

void DialogBoxes::notice(const QString &text) { runBox(text, false); }
void DialogBoxes::error(const QString &text) { runBox(text, true); }

}  // namespace kit
