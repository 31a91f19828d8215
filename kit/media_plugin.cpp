#include "kit/media_plugin.h"

#include "kit/application.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace kit {

PluginMedia::PluginMedia(QString pluginFile, QStringList folders)
    : pluginFile_(std::move(pluginFile)), folders_(std::move(folders))
{
}

// The media layer goes first; the plugin's code stays mapped until the process ends.
PluginMedia::~PluginMedia() { backend_.reset(); }

Media &PluginMedia::backend()
{
    if (backend_)
        return *backend_;
    QString tried;
    for (const QString &folder : folders_) {
        const QString path = QDir(folder).filePath(pluginFile_);
        if (!QFileInfo::exists(path))
            continue;
        loader_ = std::make_unique<QPluginLoader>(path);
        // Every symbol now: a plugin that does not fit the program fails here, not mid-play.
        loader_->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        auto *plugin = qobject_cast<MediaBackend *>(loader_->instance());
        if (plugin) {
            backend_ = plugin->create();
            return *backend_;
        }
        tried = loader_->errorString();
    }
    if (tried.isEmpty())
        tried = QStringLiteral("%1 не найден в %2").arg(pluginFile_, folders_.join(QStringLiteral(", ")));
    throw Error(QStringLiteral("Не удается загрузить драйвер мультимедиа: %1").arg(tried));
}

void PluginMedia::open(const void *player, const QString &path, QWidget *display)
{
    // Before the first open nothing plays, so a name that cannot be opened
    // fails the same way without loading anything.
    if (!backend_)
        checkMediaFile(path);
    backend().open(player, path, display);
}

void PluginMedia::play(const void *player) { backend().play(player); }

Media::State PluginMedia::state(const void *player) const
{
    return backend_ ? backend_->state(player) : State::Closed;
}

QString PluginMedia::openFile(const void *player) const
{
    return backend_ ? backend_->openFile(player) : QString();
}

void PluginMedia::closeAll()
{
    if (backend_)
        backend_->closeAll();
}

}  // namespace kit
