/*
 * Runs the linked tests under one QApplication, setting the environment first because Qt picks its
 * platform plugin during construction.
 */
#include "kit/accessibility.h"
#include "kit/headless.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    kit::quietToolkitMessages();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    kit::installAccessibility();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
