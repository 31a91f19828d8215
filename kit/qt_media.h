// The real media layer on Qt Multimedia (GStreamer backend): one player per
// media player control, sound through the default audio output, a clip's
// frames drawn into the screen at their own size from the top-left, under the
// screen's controls. With no sound output a clip plays as pictures alone and a
// sound file is refused with the "no sound output" text; an output lost while
// playing ends the same way, and one that comes back is used again.
#pragma once
#include "kit/media.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <memory>

class QAudioDevice;
class QAudioOutput;
class QEventLoop;
class QFile;
class QMediaPlayer;
class QVideoSink;

namespace kit {

class VideoSurface;

class QtMedia : public QObject, public Media {
public:
    // `soundOutput` says whether the system has somewhere to play sound now;
    // by default, whether the sound server answers, or, where sound never went
    // through one, whether the backend lists any audio output device.
    explicit QtMedia(std::function<bool()> soundOutput = {});
    ~QtMedia() override;
    void open(const void *player, const QString &path, QWidget *display) override;
    void play(const void *player) override;
    State state(const void *player) const override;
    QString openFile(const void *player) const override;
    void closeAll() override;
    // Loads the backend and, by prerolling `path` unseen and unheard, the
    // decoders and outputs it needs, on a thread of its own; the first open or
    // play cuts it short and waits for its end.
    void prepare(const QString &path) override;

    // How far the player has played, and whether a failure has run its course:
    // for tests that watch the real backend.
    qint64 position(const void *player) const;
    bool failed(const void *player) const;
    // Whether what prepare began has run its course (or been cut short).
    bool prepared() const { return prepared_; }

private:
    struct Device {
        QMediaPlayer *player = nullptr;
        QAudioOutput *audio = nullptr;
        QPointer<VideoSurface> surface;
        QVideoSink *sink = nullptr;  // the player's frames; lives on frameThread_
        QString file;
        std::shared_ptr<QFile> opened;  // a file whose name Qt cannot spell, opened by its bytes
        int generation = 0;      // counts opens: an error is reported once per open
        int reportedFor = -1;
        bool understood = false; // the backend recognised the file (it loaded)
    };
    Device &device(const void *player);
    void getReady(const QString &path, const QAudioDevice &output);
    void endGettingReady();
    void newBackendPlayer(const void *player);
    void attachSink(Device &d);
    void setSource(Device &d);
    void fail(const void *player, const QString &backendText, bool formatError);
    bool soundOutputNow();
    void playOnWithoutSound(const void *player, int generation);
    QHash<const void *, Device> devices_;
    std::function<bool()> soundOutput_;
    bool serverSeen_ = false;  // sound has gone through a sound server
    QThread frameThread_;
    std::thread gettingReady_;
    std::mutex gettingReadyLock_;   // guards the two below
    QEventLoop *gettingReadyLoop_ = nullptr;
    bool stopGettingReady_ = false;
    std::atomic<bool> prepared_ = false;
};

}  // namespace kit
