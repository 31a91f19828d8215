// The real media layer, kept in a plugin: the program starts without Qt
// Multimedia and the sound libraries it pulls in. The plugin is loaded when the
// game asks the media layer to get ready (on a thread of its own, while the
// loading bar runs) or, failing that, the first time a file is opened or played.
#pragma once
#include "kit/media.h"

#include <QObject>
#include <QStringList>
#include <QtPlugin>
#include <future>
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

    // Open and play load the plugin first (or wait for the loading that
    // prepare began); a plugin that cannot be loaded raises kit::Error. Until
    // then nothing is open and nothing plays.
    void open(const void *player, const QString &path, QWidget *display) override;
    void play(const void *player) override;
    State state(const void *player) const override;
    QString openFile(const void *player) const override;
    void closeAll() override;
    // Loads the plugin on a thread of its own, then, back on the screens'
    // thread, lets the media layer get ready for `path`. A plugin that cannot
    // be loaded is left for the first open or play to report.
    void prepare(const QString &path) override;

    bool loaded() const { return backend_ != nullptr; }
    // Whether the plugin loaded by prepare still waits to be handed over.
    bool preparing() const { return loading_.valid(); }

private:
    struct Plugin {
        MediaBackend *backend = nullptr;
        QString failure;  // why there is none
    };
    Plugin loadPlugin();
    void pluginLoaded(const QString &path);
    Media &backend();
    QString pluginFile_;
    QStringList folders_;
    std::unique_ptr<QPluginLoader> loader_;
    std::future<Plugin> loading_;  // the plugin loaded ahead by prepare
    QObject screensThread_;        // where the loading thread hands over
    std::unique_ptr<Media> backend_;
};

}  // namespace kit

#define TARNVALE_MEDIA_BACKEND_IID "org.tarnvale.MediaBackend/1"
Q_DECLARE_INTERFACE(kit::MediaBackend, TARNVALE_MEDIA_BACKEND_IID)
