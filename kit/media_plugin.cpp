#include "kit/media_plugin.h"

#include "kit/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace kit {

PluginMedia::PluginMedia(QString pluginFile, QStringList folders)
    : pluginFile_(std::move(pluginFile)), folders_(std::move(folders))
{
}

// The loading thread ends first, then the media layer; the plugin's code
// stays mapped until the process ends.
PluginMedia::~PluginMedia()
{
    if (loading_.valid())
        loading_.wait();
    backend_.reset();
}

// Safe on any thread: it touches only the loader, and the plugin's object is
// handed to the screens' thread, where everything else of the plugin lives.
PluginMedia::Plugin PluginMedia::loadPlugin()
{
    Plugin plugin;
    for (const QString &folder : folders_) {
        const QString path = QDir(folder).filePath(pluginFile_);
        if (!QFileInfo::exists(path))
            continue;
        loader_ = std::make_unique<QPluginLoader>(path);
        // Every symbol now: a plugin that does not fit the program fails here, not mid-play.
        loader_->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        QObject *instance = loader_->instance();
        plugin.backend = qobject_cast<MediaBackend *>(instance);
        if (plugin.backend) {
            if (QCoreApplication::instance() && instance->thread() != QCoreApplication::instance()->thread())
                instance->moveToThread(QCoreApplication::instance()->thread());
            return plugin;
        }
        plugin.failure = loader_->errorString();
    }
    if (plugin.failure.isEmpty())
        plugin.failure = QStringLiteral("%1 не найден в %2").arg(pluginFile_, folders_.join(QStringLiteral(", ")));
    return plugin;
}

Media &PluginMedia::backend()
{
    if (backend_)
        return *backend_;
    const Plugin plugin = loading_.valid() ? loading_.get() : loadPlugin();
    if (!plugin.backend)
        throw Error(QStringLiteral("Не удается загрузить драйвер мультимедиа: %1").arg(plugin.failure));
    backend_ = plugin.backend->create();
    return *backend_;
}

void PluginMedia::prepare(const QString &path)
{
    if (backend_ || loading_.valid())
        return;
    loading_ = std::async(std::launch::async, [this, path] {
        yieldToTheScreens();
        Plugin plugin = loadPlugin();
        QMetaObject::invokeMethod(&screensThread_, [this, path] { pluginLoaded(path); }, Qt::QueuedConnection);
        return plugin;
    });
}

// A failure stays silent here: the first open or play loads the plugin again
// and reports it, at the moment it always did.
void PluginMedia::pluginLoaded(const QString &path)
{
    if (!loading_.valid())
        return;  // an open or a play came first and took the plugin
    try {
        backend().prepare(path);
    } catch (const Error &) {
    }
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
