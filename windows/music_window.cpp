/*
 * Lists the music folder, then plays the chosen file.
 */
#include "windows/music_window.h"

void Tmusic::FormCreate()
{
    FileListBox1->SetDirectory(QStringLiteral("music"));
}

void Tmusic::FileListBox1DblClick()
{
    // The name must be set before Open loads it.
    MediaPlayer1->SetFileName(FileListBox1->FileName());
    MediaPlayer1->Open();
    MediaPlayer1->Play();
}
