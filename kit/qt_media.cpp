#include "kit/qt_media.h"

#include "kit/application.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

namespace kit {

// Draws a clip's frames at their own size, lying under the screen's controls.
// Frames are converted on the CPU, so no OpenGL is needed.
class VideoSurface : public QWidget {
public:
    explicit VideoSurface(QWidget *screen) : QWidget(screen), sink_(new QVideoSink(this))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(0, 0);
        connect(sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
            if (!frame.isValid())
                return;
            frame_ = frame.toImage();
            if (frame_.size() != size())
                setGeometry(QRect(QPoint(0, 0), frame_.size()));
            lower();
            show();
            update();
        });
    }
    QVideoSink *sink() const { return sink_; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, frame_);
    }

private:
    QVideoSink *sink_;
    QImage frame_;
};

QtMedia::QtMedia() = default;

QtMedia::~QtMedia() { closeAll(); }

QtMedia::Device &QtMedia::device(const void *player)
{
    Device &d = devices_[player];
    if (!d.player) {
        d.player = new QMediaPlayer(this);
        d.audio = new QAudioOutput(this);
        d.player->setAudioOutput(d.audio);
        // Failures found while decoding come later, sometimes several times for
        // one file: the error box shows the first, once per open.
        connect(d.player, &QMediaPlayer::errorOccurred, this, [this, player](QMediaPlayer::Error, const QString &text) {
            Device &dev = devices_[player];
            reportLater(dev, text.isEmpty() ? QStringLiteral("Не удается воспроизвести файл %1.").arg(dev.file) : text);
        });
        connect(d.player, &QMediaPlayer::mediaStatusChanged, this, [this, player](QMediaPlayer::MediaStatus status) {
            Device &dev = devices_[player];
            if (status == QMediaPlayer::InvalidMedia)
                reportLater(dev, QStringLiteral("Формат файла %1 не поддерживается.").arg(dev.file));
        });
    }
    return d;
}

void QtMedia::reportLater(Device &d, const QString &text)
{
    if (d.reportedFor == d.generation || d.file.isEmpty())
        return;
    d.reportedFor = d.generation;
    // Out of the backend's callback first: the error box runs its own loop.
    QTimer::singleShot(0, this, [text] {
        if (!Application::ended())
            Application::errorBox(text);
    });
}

void QtMedia::open(const void *player, const QString &path, QWidget *display)
{
    Device &d = device(player);
    d.player->stop();
    d.player->setSource(QUrl());
    d.file.clear();
    ++d.generation;
    checkMediaFile(path);
    if (display && !d.surface) {
        d.surface = new VideoSurface(display);
        d.player->setVideoSink(d.surface->sink());
    }
    d.file = path;
    d.player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void QtMedia::play(const void *player)
{
    Device &d = device(player);
    if (d.file.isEmpty())
        throw Error(QStringLiteral("Устройство мультимедиа не открыто."));
    d.player->setPosition(0);
    d.player->play();
}

Media::State QtMedia::state(const void *player) const
{
    const Device d = devices_.value(player);
    if (!d.player || d.file.isEmpty())
        return State::Closed;
    switch (d.player->playbackState()) {
    case QMediaPlayer::PlayingState:
        return State::Playing;
    case QMediaPlayer::PausedState:
        return State::Stopped;
    case QMediaPlayer::StoppedState:
        break;
    }
    return d.player->mediaStatus() == QMediaPlayer::EndOfMedia ? State::Stopped : State::Open;
}

QString QtMedia::openFile(const void *player) const { return devices_.value(player).file; }

qint64 QtMedia::position(const void *player) const
{
    const Device d = devices_.value(player);
    return d.player ? d.player->position() : 0;
}

bool QtMedia::failed(const void *player) const
{
    const Device d = devices_.value(player);
    return d.player && (d.player->error() != QMediaPlayer::NoError || d.player->mediaStatus() == QMediaPlayer::InvalidMedia);
}

void QtMedia::closeAll()
{
    for (Device &d : devices_)
        if (d.player) {
            d.player->stop();
            d.player->setSource(QUrl());
            d.file.clear();
        }
}

}  // namespace kit
