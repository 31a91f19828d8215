// The music window: the music folder's tracks; a double-click plays one in
// the background while the game goes on.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/music.h"
#include "kit/media_player.h"

class Tmusic : public kit::Screen<layouts::music> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/music.h).

public slots:
    void FormCreate();
    void FileListBox1DblClick();
};
