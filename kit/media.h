// The media layer behind the media player control: open a file (closing what
// that player had open), play it without waiting. Failures known at open raise
// kit::Error; failures found while playing show the error box once, later.
#pragma once
#include <QString>

class QWidget;

namespace kit {

class Media {
public:
    enum class State { Closed, Open, Playing, Stopped };
    virtual ~Media() = default;

    // `player` identifies one media player control; `display` is where a clip's
    // picture is drawn (its own size, from the top-left), or null for sound only.
    virtual void open(const void *player, const QString &path, QWidget *display) = 0;
    virtual void play(const void *player) = 0;
    virtual State state(const void *player) const = 0;
    virtual QString openFile(const void *player) const = 0;
    virtual void closeAll() = 0;
    // Gets the media layer ready to play `path` soon, in the background,
    // showing nothing: whatever fails here fails again, as it always did, when
    // the file is opened. A layer that needs no getting ready does nothing.
    virtual void prepare(const QString &path) { (void)path; }
};

// The failures every media layer knows at open, before decoding anything:
// throws kit::Error with the media layer's text for an empty name, a missing
// file or an unreadable one.
void checkMediaFile(const QString &path);

// What the player reads when a file fails later, while it is being decoded
// or played. The backend's own words go to the log, not to the box.
enum class MediaFailure { UnknownFormat, Damaged, NoSoundOutput, NotOpen };
QString mediaFailureText(MediaFailure failure, const QString &path);

// Lowers the calling thread below the screens' thread, and the threads it
// starts with it: the media layer getting ready in the background, on a busy
// machine, takes no time from the loading bar's ticks.
void yieldToTheScreens();

}  // namespace kit
