// The music window: the music folder's tracks; a double-click plays one in
// the background while the game goes on.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/media_player.h"

class Tmusic : public kit::Form {
    Q_OBJECT
public:
    Tmusic() : kit::Form(QStringLiteral("music")) {}
    kit::Image *Image1;
    kit::FileListBox *FileListBox1;
    kit::MediaPlayer *MediaPlayer1;

public slots:
    void FormCreate();
    void FileListBox1DblClick();

protected:
    void bindControls() override
    {
        bind(Image1, "Image1");
        bind(FileListBox1, "FileListBox1");
        bind(MediaPlayer1, "MediaPlayer1");
    }
};
extern Tmusic *music;
