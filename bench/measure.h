// The side-by-side measurements of tarnvale_bench (see main.cpp).
#pragma once
#include <QStringList>

int measureScreens(int pairs);
int measureJpeg(int runs, const QStringList &files);
