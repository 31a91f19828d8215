// The real media layer on Qt Multimedia (GStreamer backend): one player per
// media player control, sound through the default audio output (silently
// nowhere when there is no sound card), a clip's frames drawn into the
// screen at their own size from the top-left, under the screen's controls.
#pragma once
#include "kit/media.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QAudioOutput;
class QMediaPlayer;

namespace kit {

class VideoSurface;

class QtMedia : public QObject, public Media {
public:
    QtMedia();
    ~QtMedia() override;
    void open(const void *player, const QString &path, QWidget *display) override;
    void play(const void *player) override;
    State state(const void *player) const override;
    QString openFile(const void *player) const override;
    void closeAll() override;

    // How far the player has played, and whether a failure has run its course:
    // for tests that watch the real backend.
    qint64 position(const void *player) const;
    bool failed(const void *player) const;

private:
    struct Device {
        QMediaPlayer *player = nullptr;
        QAudioOutput *audio = nullptr;
        QPointer<VideoSurface> surface;
        QString file;
        int generation = 0;      // counts opens: an error is reported once per open
        int reportedFor = -1;
    };
    Device &device(const void *player);
    void reportLater(Device &device, const QString &text);
    QHash<const void *, Device> devices_;
};

}  // namespace kit
