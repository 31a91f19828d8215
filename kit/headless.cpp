#include "kit/headless.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace kit {

static void criticalOnly(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

void quietToolkitMessages() { qInstallMessageHandler(criticalOnly); }

}  // namespace kit
