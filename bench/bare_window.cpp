// The floor for start-up and for input: a bare Qt Widgets program that shows
// one 640x480 window and repaints it, in another colour, on every click and
// key press. Built with the same compiler, flags and Qt as the game.
#include <QApplication>
#include <QPainter>
#include <QWidget>

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), dark_ ? Qt::darkGray : Qt::lightGray); }
    void mousePressEvent(QMouseEvent *) override { flip(); }
    void keyPressEvent(QKeyEvent *) override { flip(); }

private:
    void flip()
    {
        dark_ = !dark_;
        update();
    }
    bool dark_ = false;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(640, 480);
    window.show();
    return app.exec();
}
