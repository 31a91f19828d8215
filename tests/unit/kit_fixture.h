// Installs test seams for kit tests: virtual time, boxes that record and
// return at once (optionally running something while "open"), a silent shell.
#pragma once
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
        auto clock = std::make_unique<kit::VirtualClock>();
        auto boxes = std::make_unique<RecordingBoxes>();
        this->clock = clock.get();
        this->boxes = boxes.get();
        kit::Application::install(std::move(clock), std::move(boxes), std::make_unique<kit::SilentShellCopy>(),
                                  std::make_unique<kit::RecordingMedia>());
    }
    kit::VirtualClock *clock = nullptr;
    RecordingBoxes *boxes = nullptr;
};
