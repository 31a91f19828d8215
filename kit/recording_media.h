// A media layer that plays nothing and records what it was asked to do. It
// fails like the real layer where the failure is known at open: an empty name
// or a missing file.
#pragma once
#include "kit/media.h"

#include <QHash>
#include <QStringList>

namespace kit {

class RecordingMedia : public Media {
public:
    void open(const void *player, const QString &path, QWidget *display) override;
    void play(const void *player) override;
    State state(const void *player) const override;
    QString openFile(const void *player) const override;
    void closeAll() override;

    // Every request in order: "open PATH", "play PATH", "close PATH".
    QStringList log;

private:
    struct Device {
        QString file;
        State state = State::Closed;
    };
    QHash<const void *, Device> devices_;
};

}  // namespace kit
