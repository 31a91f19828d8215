// The media player control: a file name, open and play, and (where shown)
// a single Play button that the mouse or the space key presses.
#pragma once
#include "kit/controls.h"

namespace kit {

class MediaPlayer : public WidgetControl<QWidget> {
public:
    static const char *staticKind() { return "MediaPlayer"; }
    explicit MediaPlayer(QWidget *parent);
    QString kind() const override { return staticKind(); }

    QString FileName() const { return fileName_; }
    void SetFileName(const QString &name) { fileName_ = name; }
    // Closes what is open, then opens the file named by FileName (found
    // without regard to case or separator); a clip's picture is drawn on the
    // screen at its own size from the top-left. Throws kit::Error on failure.
    void Open();
    // Starts playing from the start and returns at once.
    void Play();
    // Gets the media layer ready for the file named by FileName, in the
    // background, so that the first Open and Play come sooner. Shows nothing
    // and never fails: Open meets any failure, as without it.
    void Prepare();

    bool applyProperty(const QString &key, const QJsonValue &value) override;
    void dump(QJsonObject &out) const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *event) override;
    QStringList eventNames() const override { return {QStringLiteral("Click")}; }

private:
    QString fileName_;
    bool playButton_ = false;   // shows only its Play button
    bool displayOnScreen_ = false;
};

}  // namespace kit
