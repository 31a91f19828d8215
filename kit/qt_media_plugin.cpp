// The plugin that carries the Qt Multimedia media layer (kit/qt_media.cpp).
// Its kit symbols (the error box, the media file checks) come from the program.
#include "kit/media_plugin.h"
#include "kit/qt_media.h"

#include <QObject>

namespace kit {

class QtMediaPlugin : public QObject, public MediaBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARNVALE_MEDIA_BACKEND_IID)
    Q_INTERFACES(kit::MediaBackend)
public:
    std::unique_ptr<Media> create() override { return std::make_unique<QtMedia>(); }
};

}  // namespace kit

#include "qt_media_plugin.moc"
