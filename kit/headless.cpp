/*
 * Filters Qt's log output down to the serious kinds, and grabs a form's picture once its pending
 * layout work has been forced through.
 */
#include "kit/headless.h"

#include "kit/form.h"

#include <QAbstractItemView>
#include <QCoreApplication>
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

QPixmap snapshot(Form *form)
{
    // Layout comes first, as it may resize the views.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QAbstractItemView *view : form->widget()->findChildren<QAbstractItemView *>())
        view->doItemsLayout();
    return form->widget()->grab();
}

}  // namespace kit
