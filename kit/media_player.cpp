/*
 * A control that plays one file through the application's media layer, which knows it by its this
 * pointer. The layout sets the file name, the button and the display; Open() and Prepare() resolve
 * the name at each call, and Play() names no file, so it depends on an earlier Open(). Playing
 * state is not kept here: dump() asks the media layer.
 */
#include "kit/media_player.h"

#include "kit/application.h"
#include "kit/form.h"
#include "kit/media.h"
#include "kit/paths.h"
#include "kit/style.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <qdrawutil.h>

namespace kit {

MediaPlayer::MediaPlayer(QWidget *parent) : WidgetControl<QWidget>(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void MediaPlayer::Open()
{
    Application::media().open(this, resolvePath(fileName_), displayOnScreen_ ? owner()->widget() : nullptr);
}

void MediaPlayer::Play()
{
    Application::media().play(this);
}

void MediaPlayer::Prepare()
{
    Application::media().prepare(resolvePath(fileName_));
}

void MediaPlayer::keyPressEvent(QKeyEvent *event)
{
    // Space is used up even without a button, but fires Click only with one. During a modal state
    // or on a disabled form it gets QWidget's default handling.
    if (event->key() == Qt::Key_Space && !Application::modal() && owner()->Enabled()) {
        if (playButton_)
            fire("Click");
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool MediaPlayer::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("fileName"))
        fileName_ = value.toString();
    else if (key == QLatin1String("playButton"))
        playButton_ = value.toBool();
    else if (key == QLatin1String("display"))
        displayOnScreen_ = value.toString() == QLatin1String("screen");
    else
        return Control::applyProperty(key, value);
    return true;
}

void MediaPlayer::paintEvent(QPaintEvent *)
{
    if (!playButton_)
        return;
    QPainter p(this);
    const bool down = pressed_ && underMouse();
    p.fillRect(rect(), buttonFace());
    qDrawWinButton(&p, rect(), palette(), down);
    // drawRect() paints one pixel beyond the width and height, so -4 on the far sides leaves the
    // same three-pixel margin as 3 on the near ones.
    if (hasFocus())
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    // The play glyph: a triangle pointing right.
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center() + QPointF(down ? 1 : 0, down ? 1 : 0);
    QPainterPath triangle;
    triangle.moveTo(c + QPointF(-4, -6));
    triangle.lineTo(c + QPointF(6, 0));
    triangle.lineTo(c + QPointF(-4, 6));
    triangle.closeSubpath();
    p.fillPath(triangle, isEnabled() ? QColor(0, 128, 0) : QColor(128, 128, 128));
}

void MediaPlayer::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("fileName"), fileName_);
    const QString open = Application::media().openFile(this);
    out.insert(QStringLiteral("openFile"), open.isEmpty() ? QJsonValue() : QJsonValue(open));
    // Indexed by Media::State, so the order must match that enum.
    static const char *states[] = {"closed", "open", "playing", "stopped"};
    out.insert(QStringLiteral("state"), QLatin1String(states[int(Application::media().state(this))]));
}

}  // namespace kit
