// The side-by-side measurements of tarnvale_bench (see main.cpp).
#pragma once
#include "app/startup.h"

#include <QStringList>

// Headless seams whose boxes close at once: for timing the start-up.
GameSeams quietSeams(const QString &fontsFolder);

int measureScreens(int pairs);
int measureJpeg(int runs, const QStringList &files);
