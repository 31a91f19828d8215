// One test per screen state of views.cpp, on a fresh game.
#pragma once
#include "../unit/game_fixture.h"
#include "views.h"

#include <QDir>
#include <QGuiApplication>

class ScreenLook : public GameTest, public ::testing::WithParamInterface<size_t> {
protected:
    // The view's screen, saved as a picture too when TARNVALE_SNAPSHOTS names a folder.
    kit::Form *showView()
    {
        const look::View &view = look::views()[GetParam()];
        kit::Form *form = view.show();
        const QString keep = qEnvironmentVariable("TARNVALE_SNAPSHOTS");
        if (!keep.isEmpty())
            kit::snapshot(form).save(QDir(keep).filePath(QString::fromLatin1(view.name) + QStringLiteral(".png")));
        return form;
    }
    static QString atRatio() { return QStringLiteral(" at a pixel ratio of %1").arg(qApp->devicePixelRatio()); }
};

inline std::string viewName(const ::testing::TestParamInfo<size_t> &info) { return look::views()[info.param].name; }

#define LOOK_AT_EVERY_VIEW(Suite)                                                                   \
    INSTANTIATE_TEST_SUITE_P(Screens, Suite, ::testing::Range(size_t(0), look::views().size()), \
                             viewName)
