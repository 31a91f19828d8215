// The real media layer, kept in a plugin that is loaded the first time a file
// is opened or played: the program starts without Qt Multimedia and the sound
// libraries it pulls in, and only the intro clip and the music window pay for
// them.
#pragma once
#include "kit/media.h"

#include <QStringList>
#include <QtPlugin>
#include <memory>

class QPluginLoader;

namespace kit {

// What a media plugin offers: the media layer it carries.
class MediaBackend {
public:
    virtual ~MediaBackend() = default;
    virtual std::unique_ptr<Media> create() = 0;
};

class PluginMedia : public Media {
public:
    // `pluginFile` is looked for in each of `folders` in turn.
    PluginMedia(QString pluginFile, QStringList folders);
    ~PluginMedia() override;

    // Open and play load the plugin first; a plugin that cannot be loaded
    // raises kit::Error. Until then nothing is open and nothing plays.
    void open(const void *player, const QString &path, QWidget *display) override;
    void play(const void *player) override;
    State state(const void *player) const override;
    QString openFile(const void *player) const override;
    void closeAll() override;

    bool loaded() const { return backend_ != nullptr; }

private:
    Media &backend();
    QString pluginFile_;
    QStringList folders_;
    std::unique_ptr<QPluginLoader> loader_;
    std::unique_ptr<Media> backend_;
};

}  // namespace kit

#define TARNVALE_MEDIA_BACKEND_IID "org.tarnvale.MediaBackend/1"
Q_DECLARE_INTERFACE(kit::MediaBackend, TARNVALE_MEDIA_BACKEND_IID)
