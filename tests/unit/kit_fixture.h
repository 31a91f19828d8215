// Installs test seams for kit tests: virtual time, boxes that record and
// return at once (optionally running something while "open"), a silent shell.
#pragma once
#include "app/startup.h"
#include "kit/application.h"
#include "kit/boxes.h"
#include "kit/clock.h"
#include "kit/recording_media.h"
#include "kit/shell_copy.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

class RecordingBoxes : public kit::Boxes {
public:
    void notice(const QString &text) override { shown << QStringLiteral("notice: ") + text; whileOpen(); }
    void error(const QString &text) override { shown << QStringLiteral("error: ") + text; whileOpen(); }
    void whileOpen() { if (onOpen) { auto run = onOpen; run(); } }
    QStringList shown;
    std::function<void()> onOpen;
};

class KitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameSeams test = seams();
        kit::Application::install(std::move(test.clock), std::move(test.boxes), std::move(test.shell),
                                  std::move(test.media));
    }
    // Every test ends as the program does and leaves the next a fresh one.
    void TearDown() override { kit::Application::reset(); }
    // The test seams, kept at hand through `clock` and `boxes`.
    GameSeams seams(const QString &fontsFolder = QString())
    {
        GameSeams made;
        auto clock = std::make_unique<kit::VirtualClock>();
        auto boxes = std::make_unique<RecordingBoxes>();
        this->clock = clock.get();
        this->boxes = boxes.get();
        made.clock = std::move(clock);
        made.boxes = std::move(boxes);
        made.shell = std::make_unique<kit::SilentShellCopy>();
        made.media = std::make_unique<kit::RecordingMedia>();
        made.fontsFolder = fontsFolder;
        return made;
    }
    kit::VirtualClock *clock = nullptr;
    RecordingBoxes *boxes = nullptr;
};
