#include "kit/qt_media.h"

#include "kit/application.h"
#include "kit/paths.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>
#include <cstdio>
#include <optional>
#include <fcntl.h>
#include <unistd.h>
#include <gst/gst.h>

namespace kit {

// Draws a clip's frames at their own size, lying under the screen's controls.
// Frames come from the player's frame sink (see QtMedia::newBackendPlayer) and
// are only kept here, and converted when painted.
class VideoSurface : public QWidget {
public:
    explicit VideoSurface(QWidget *screen) : QWidget(screen)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        hide();
    }
    // Shows the frames of this sink from now on; those still on their way
    // from an earlier one are dropped.
    void follow(QVideoSink *sink)
    {
        current_ = sink;
        connect(sink, &QVideoSink::videoFrameChanged, this, [this, sink](const QVideoFrame &frame) {
            if (sink != current_ || !frame.isValid() || !showing_)
                return;
            frame_ = frame;
            if (frame.size() != size())
                setGeometry(QRect(QPoint(0, 0), frame.size()));
            if (isHidden()) {
                lower();
                show();
            }
            update();
        });
    }
    // Frames show from the next one on; clearing takes the picture away.
    void start() { showing_ = true; }
    void clear()
    {
        showing_ = false;
        frame_ = QVideoFrame();
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, frame_.toImage());
    }

private:
    const QVideoSink *current_ = nullptr;
    QVideoFrame frame_;
    bool showing_ = false;
};

static QUrl fileUrl(const QString &path) { return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()); }

// Whether the sound server (PulseAudio, or PipeWire speaking its protocol)
// takes a connection now: its sink opens only when it does.
static bool soundServerAnswers()
{
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
    GstElement *sink = gst_element_factory_make("pulsesink", nullptr);
    if (!sink)
        return false;
    const bool open = gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_object_unref(sink);
    return open;
}

// The backend opens a file by a name Qt spells in UTF-8. A name in another
// code page (a track copied from an old disk) cannot be spelled so: the file
// is opened here by its bytes and handed over by its descriptor's name.
void QtMedia::setSource(Device &d)
{
    d.opened.reset();
    const QByteArray bytes = toLocalName(d.file);
    if (bytes == QFile::encodeName(d.file)) {
        d.player->setSource(QUrl::fromLocalFile(QFileInfo(d.file).absoluteFilePath()));
        return;
    }
    auto file = std::make_shared<QFile>();
    const int descriptor = ::open(bytes.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 || !file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (descriptor >= 0)
            ::close(descriptor);
        const QString name = d.file;
        d.file.clear();
        throw Error(QStringLiteral("Не удается прочитать файл %1.").arg(shownName(name)));
    }
    d.opened = std::move(file);
    d.player->setSource(QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(descriptor)));
}

QtMedia::QtMedia(std::function<bool()> soundOutput) : soundOutput_(std::move(soundOutput)) {}

// The backend's list of outputs is made once: it keeps a sound server's
// output after the server has gone, and a file played there fails as if it
// were damaged. So the server is asked itself; the list counts only where
// sound never went through one (a sound card alone).
bool QtMedia::soundOutputNow()
{
    if (soundOutput_)
        return soundOutput_();
    if (soundServerAnswers()) {
        serverSeen_ = true;
        return true;
    }
    return !serverSeen_ && !QMediaDevices::audioOutputs().isEmpty();
}

QtMedia::~QtMedia()
{
    endGettingReady();
    closeAll();
    // The players first, then the sinks they drew into, once their thread has ended.
    for (Device &d : devices_)
        delete d.player;
    frameThread_.quit();
    frameThread_.wait();
    for (Device &d : devices_)
        delete d.sink;
}

QtMedia::Device &QtMedia::device(const void *player)
{
    endGettingReady();
    Device &d = devices_[player];
    if (!d.player) {
        d.audio = new QAudioOutput(this);
        newBackendPlayer(player);
    }
    return d;
}

// Each open gets a backend player of its own. Loading a second file into a
// used one relinks its picture and sound outputs while the file's first data
// already flows, and that race sometimes stops the stream ("streaming
// stopped, reason not-negotiated"): a clip played again stayed still after
// its first frame. Rewinding a used one instead loses the sound: the sound
// output's clock drifts by hours after the stop, and it plays silence.
//
// A clip's player hands its frames to a sink that lives on a thread of its
// own. The backend's picture output waits, for up to 300 ms, until the sink's
// thread has taken each frame; with the sink on this (the screens') thread,
// stopping or replacing a playing clip blocked here on the backend's state
// change while the backend waited for this thread: every Play after the
// first, and leaving the intro screen while the clip ran, froze the game for
// 300 ms.
void QtMedia::newBackendPlayer(const void *player)
{
    Device &d = devices_[player];
    if (d.player) {
        d.player->disconnect(this);
        delete d.player;
    }
    if (d.sink) {
        d.sink->deleteLater();  // on its thread, the player that used it gone
        d.sink = nullptr;
    }
    d.player = new QMediaPlayer(this);
    connect(d.player, &QMediaPlayer::errorOccurred, this, [this, player](QMediaPlayer::Error error, const QString &text) {
        fail(player, text, error == QMediaPlayer::FormatError);
    });
    connect(d.player, &QMediaPlayer::mediaStatusChanged, this, [this, player](QMediaPlayer::MediaStatus status) {
        Device &dev = devices_[player];
        if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
            dev.understood = true;
        else if (status == QMediaPlayer::InvalidMedia)
            fail(player, QStringLiteral("invalid media"), false);
    });
    if (d.surface)
        attachSink(d);
}

void QtMedia::attachSink(Device &d)
{
    if (!frameThread_.isRunning()) {
        frameThread_.setObjectName(QStringLiteral("clip frames"));
        frameThread_.start();
    }
    QVideoSink *used = d.sink;
    d.sink = new QVideoSink;
    d.sink->moveToThread(&frameThread_);
    d.surface->follow(d.sink);
    d.player->setVideoSink(d.sink);
    if (used)
        used->deleteLater();  // a screen shown again after the one it drew into was deleted
}

// Failures found while decoding come later, sometimes several times for one
// file: the error box shows the first, once per open, in the game's words.
// A file the backend never understood is of an unknown format; one that
// failed after it loaded is damaged.
void QtMedia::fail(const void *player, const QString &backendText, bool formatError)
{
    Device &d = devices_[player];
    if (d.reportedFor == d.generation || d.file.isEmpty())
        return;
    d.reportedFor = d.generation;
    std::fprintf(stderr, "tarnvale: media: %s: %s\n", qPrintable(shownName(d.file)), qPrintable(backendText));
    // A sound output that went away while the file played is no fault of the
    // file: a clip goes on as pictures, as it plays with no output at all.
    const bool soundLost = d.player->audioOutput() && !soundOutputNow();
    if (soundLost)
        std::fprintf(stderr, "tarnvale: media: %s: no sound output\n", qPrintable(shownName(d.file)));
    if (soundLost && d.surface) {
        QTimer::singleShot(0, this, [this, player, generation = d.generation] { playOnWithoutSound(player, generation); });
        return;
    }
    const MediaFailure failure = soundLost ? MediaFailure::NoSoundOutput
                                 : formatError || !d.understood ? MediaFailure::UnknownFormat
                                                                : MediaFailure::Damaged;
    const QString text = mediaFailureText(failure, d.file);
    if (d.surface)
        d.surface->clear();
    // Out of the backend's callback first: the error box runs its own loop.
    QTimer::singleShot(0, this, [this, player, generation = d.generation, text] {
        Device &dev = devices_[player];
        if (dev.generation == generation)
            dev.player->stop();
        if (!Application::ended())
            Application::errorBox(text);
    });
}

// The clip picks up where its sound failed, on a backend player of its own
// with no sound output; its failures from now on are reported as ever.
void QtMedia::playOnWithoutSound(const void *player, int generation)
{
    Device &d = devices_[player];
    if (d.generation != generation || d.file.isEmpty())
        return;
    const qint64 at = d.player->position();
    newBackendPlayer(player);
    d.reportedFor = -1;
    d.player->setAudioOutput(nullptr);
    try {
        setSource(d);
    } catch (const Error &e) {
        if (!Application::ended())
            Application::errorBox(e.text());
        return;
    }
    d.player->setPosition(at);
    d.player->play();
}

void QtMedia::open(const void *player, const QString &path, QWidget *display)
{
    Device &d = device(player);
    if (d.generation > 0)
        newBackendPlayer(player);
    d.file.clear();
    d.understood = false;
    ++d.generation;
    if (d.surface)
        d.surface->clear();
    checkMediaFile(path);
    const bool sound = soundOutputNow();
    if (!display && !sound) {
        std::fprintf(stderr, "tarnvale: media: %s: no sound output\n", qPrintable(shownName(path)));
        throw Error(mediaFailureText(MediaFailure::NoSoundOutput, path));
    }
    // No sound output is no fault of a clip: it plays as pictures alone.
    d.player->setAudioOutput(sound ? d.audio : nullptr);
    if (display && !d.surface) {
        d.surface = new VideoSurface(display);
        attachSink(d);
    }
    d.file = path;
    setSource(d);
}

void QtMedia::play(const void *player)
{
    Device &d = device(player);
    if (d.file.isEmpty())
        throw Error(mediaFailureText(MediaFailure::NotOpen, QString()));
    if (d.surface)
        d.surface->start();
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
            d.opened.reset();
        }
}

}  // namespace kit

namespace kit {

void QtMedia::prepare(const QString &path)
{
    if (gettingReady_.joinable() || !devices_.isEmpty())
        return;
    // The sound server's client is asked here, on the screens' thread, which
    // keeps it: it reconnects through this thread's timers.
    const QAudioDevice output = soundOutputNow() ? QMediaDevices::defaultAudioOutput() : QAudioDevice();
    gettingReady_ = std::thread([this, path, output] {
        yieldToTheScreens();
        getReady(path, output);
        prepared_ = true;
    });
}

// The backend (Qt's GStreamer plugin, GStreamer's registry, scanned on a first
// run), then a player of its own that loads `path` paused: the demuxer, the
// decoders and the outputs are loaded and the first picture decoded, and none
// of it is seen or heard. Everything it makes lives and ends on this thread.
void QtMedia::getReady(const QString &path, const QAudioDevice &output)
{
    QMediaFormat().supportedFileFormats(QMediaFormat::Decode);  // makes the backend
    if (!QFileInfo(path).isFile())
        return;
    // The loop comes after the backend: the backend's device watch stays with
    // the screens' thread, which outlives this one.
    QEventLoop loop;
    {
        std::lock_guard lock(gettingReadyLock_);
        if (stopGettingReady_)
            return;
        gettingReadyLoop_ = &loop;
    }
    {
        // The outputs first: the player goes before them.
        QVideoSink frames;
        std::optional<QAudioOutput> sound;
        if (!output.isNull())
            sound.emplace(output);
        QMediaPlayer player;
        player.setVideoSink(&frames);
        if (sound)
            player.setAudioOutput(&*sound);
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&loop](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::InvalidMedia)
                loop.quit();
        });
        QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a stream that never loads
        player.setSource(fileUrl(path));
        loop.exec();
    }
    std::lock_guard lock(gettingReadyLock_);
    gettingReadyLoop_ = nullptr;
}

void QtMedia::endGettingReady()
{
    if (!gettingReady_.joinable())
        return;
    {
        std::lock_guard lock(gettingReadyLock_);
        stopGettingReady_ = true;
        if (gettingReadyLoop_)
            QMetaObject::invokeMethod(gettingReadyLoop_, &QEventLoop::quit, Qt::QueuedConnection);
    }
    gettingReady_.join();
}

}  // namespace kit
