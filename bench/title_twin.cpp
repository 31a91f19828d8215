// The floor for the first window: a plain Qt Widgets program that shows what
// the title screen shows, in the same faces, and nothing else: a frameless
// 640x480 window with the title's picture (a JPEG, decoded by Qt's own image
// plugin), the big bold caption on lime, the credit line, a line edit, a push
// button and a progress bar. The faces are those the game shows on a first
// run, before its own font is installed. Built with the same compiler, flags
// and Qt as the game.
//   tarnvale_title_twin PICTURE
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

static QFont face(const char *family, int pixels, bool bold)
{
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

static void colour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(640, 480);

    QLabel picture(&window);
    picture.setGeometry(0, 0, 640, 480);
    picture.setPixmap(QPixmap(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString()));

    QLabel caption(QStringLiteral("Tarnvale"), &window);
    caption.setFont(face("DejaVu Sans", 96, true));
    caption.setAutoFillBackground(true);
    colour(&caption, QPalette::Window, Qt::green);
    colour(&caption, QPalette::WindowText, Qt::black);
    caption.move(32, 184);
    caption.adjustSize();

    QLabel credit(QStringLiteral("Придумала, нарисовала и собрала для вас команда Tarnvale, 2026"), &window);
    credit.setFont(face("Comfortaa", 16, false));
    colour(&credit, QPalette::WindowText, Qt::white);
    credit.move(16, 296);
    credit.adjustSize();

    QLineEdit name(QStringLiteral("Введите сюда ваше имя"), &window);
    name.setFont(face("DejaVu Sans Condensed", 13, true));
    colour(&name, QPalette::Base, Qt::gray);
    colour(&name, QPalette::Text, Qt::green);
    name.setGeometry(208, 16, 193, 25);

    QPushButton go(QStringLiteral("Go!"), &window);
    go.setFont(face("DejaVu Sans", 27, true));
    go.setGeometry(16, 48, 609, 25);

    QProgressBar bar(&window);
    bar.setRange(0, 100);
    bar.setGeometry(440, 440, 185, 16);

    window.move(window.screen()->geometry().center() - window.rect().center());  // centred, as the game's
    window.show();
    return app.exec();
}
