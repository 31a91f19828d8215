/*
 * Keeps one record per player and logs requests as they come, so an open that fails its file check
 * is still logged, while a play refused on a closed player is not.
 */
#include "kit/recording_media.h"

#include "kit/application.h"

namespace kit {

void RecordingMedia::open(const void *player, const QString &path, QWidget *)
{
    Device &device = devices_[player];
    if (device.state != State::Closed)
        log.append(QStringLiteral("close ") + device.file);
    // Cleared before the check: if checkMediaFile throws, the player is left Closed with no file,
    // not holding the previous one.
    device = Device{};
    log.append(QStringLiteral("open ") + path);
    checkMediaFile(path);
    device.file = path;
    device.state = State::Open;
}

void RecordingMedia::play(const void *player)
{
    Device &device = devices_[player];
    if (device.state == State::Closed)
        throw Error(mediaFailureText(MediaFailure::NotOpen, QString()));
    log.append(QStringLiteral("play ") + device.file);
    device.state = State::Playing;
}

// An unknown player reads as Closed, and no record is added.
Media::State RecordingMedia::state(const void *player) const { return devices_.value(player).state; }

QString RecordingMedia::openFile(const void *player) const { return devices_.value(player).file; }

void RecordingMedia::closeAll()
{
    for (Device &device : devices_)
        if (device.state != State::Closed) {
            log.append(QStringLiteral("close ") + device.file);
            device = Device{};
        }
}

}  // namespace kit
