// The picture control.
#include "kit/controls.h"

#include "kit/pictures.h"

#include <QPainter>

namespace kit {

// ---- Image ----------------------------------------------------------------

Image::Image(QWidget *parent) : WidgetControl<QWidget>(parent) {}

void Image::SetPicture(const Picture &picture)
{
    picture_ = picture;
    pixmapRatio_ = devicePixelRatioF();
    pixmap_ = pictureForScreen(picture, pixmapRatio_, transparent_);
    refit();
    update();
}

// Sizes the control by the picture's own image, not by the pixmap made for the screen.
void Image::refit()
{
    if (autoSize_ && !picture_.isNull())
        resize(picture_.image.size());
}

// Each key handled here ends in SetPicture(), since a new "transparent" needs a new pixmap and a
// new "autoSize" may need a new size. Other keys return before that.
bool Image::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("picture"))
        picture_ = loadPicture(value.toString());
    else if (key == QLatin1String("autoSize"))
        autoSize_ = value.toBool();
    else if (key == QLatin1String("stretch"))
        stretch_ = value.toBool();
    else if (key == QLatin1String("proportional"))
        proportional_ = value.toBool();
    else if (key == QLatin1String("center"))
        center_ = value.toBool();
    else if (key == QLatin1String("transparent"))
        transparent_ = value.toBool();
    else
        return Control::applyProperty(key, value);
    SetPicture(picture_);
    return true;
}

void Image::paintEvent(QPaintEvent *)
{
    if (pixmap_.isNull())
        return;
    if (devicePixelRatioF() != pixmapRatio_) {  // moved to a screen of another pixel ratio
        pixmapRatio_ = devicePixelRatioF();
        pixmap_ = pictureForScreen(picture_, pixmapRatio_, transparent_);
    }
    QPainter p(this);
    QSize size = picture_.image.size();
    // In a 60x60 control a 100x50 picture becomes 60x30 with either stretch and proportional or
    // proportional alone. A 20x10 one grows to 60x30 only with both; proportional alone never
    // enlarges. Stretch alone fills the control and ignores the shape.
    if (stretch_)
        size = proportional_ ? size.scaled(this->size(), Qt::KeepAspectRatio) : this->size();
    else if (proportional_ && (size.width() > width() || size.height() > height()))
        size = size.scaled(this->size(), Qt::KeepAspectRatio);
    QPoint at(0, 0);
    // A 60x30 picture in a 60x60 control lands at (0, 15). One larger than the control gets a
    // negative offset, so its middle shows.
    if (center_)
        at = QPoint((width() - size.width()) / 2, (height() - size.height()) / 2);
    p.drawPixmap(QRect(at, size), pixmap_);
}

void Image::dump(QJsonObject &out) const
{
    Control::dump(out);
    if (picture_.isNull())
        out.insert(QStringLiteral("picture"), QJsonValue::Null);
    else
        out.insert(QStringLiteral("picture"),
                   QJsonObject{{QStringLiteral("source"), picture_.source},
                               {QStringLiteral("width"), picture_.image.width()},
                               {QStringLiteral("height"), picture_.image.height()}});
}

}  // namespace kit
