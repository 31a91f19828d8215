// The application object the widget-making fuzz targets need, made once on
// Qt's offscreen platform with the toolkit's chatter silenced.
#pragma once

void startHeadlessApplication();
