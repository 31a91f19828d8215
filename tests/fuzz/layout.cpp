// The layout loader: any text loads onto the screen class it names, or fails
// with kit::Error; never a crash, an overflow or a leak.
#include "app/screens.h"
#include "kit/application.h"
#include "kit/form.h"
#include "kit/layout.h"
#include "tests/fuzz/headless_app.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

namespace {

// A screen of the class the layout names, so that it meets the handlers it
// names; the title's class for a name the table of screens lacks.
std::unique_ptr<kit::Form> makeScreen(const QByteArray &className)
{
    kit::Form *screen = screens::makeUnloaded(className);
    return std::unique_ptr<kit::Form>(screen ? screen : screens::makeUnloaded("TForm1"));
}

QTemporaryDir *folder = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startHeadlessApplication();
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = folder->filePath(QStringLiteral("layout.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(text);
    file.close();
    static const QRegularExpression classField(QStringLiteral("\"class\"\\s*:\\s*\"(\\w+)\""));
    const auto screen = makeScreen(classField.match(QString::fromUtf8(text)).captured(1).toLatin1());
    try {
        kit::LayoutLoader::load(screen.get(), path);
    } catch (const kit::Error &) {
    }
    return 0;
}
