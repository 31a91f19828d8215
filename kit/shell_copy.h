// The desktop shell's file copy: one request, with the shell's own question
// before replacing a file and its own error messages.
#pragma once
#include <QString>

class QWidget;

namespace kit {

class ShellCopy {
public:
    enum class Answer { Yes, No };
    ShellCopy();
    virtual ~ShellCopy() = default;

    // Copies the file at `source` into the folder `destFolder` (created if
    // missing); into the fonts folder, only a whole font file. Returns false
    // when the copy failed or the user cancelled it; an empty `destFolder`
    // (no folder to copy to) fails with the error box.
    bool copyFile(QWidget *owner, const QString &source, const QString &destFolder);

protected:
    virtual Answer askReplace(QWidget *owner, const QString &fileName);
    virtual void reportError(QWidget *owner, const QString &message);
};

// The shell answers its own questions with yes and keeps its errors to itself:
// what the scenario runner and tests use.
class SilentShellCopy : public ShellCopy {
protected:
    Answer askReplace(QWidget *, const QString &) override { return Answer::Yes; }
    void reportError(QWidget *, const QString &message) override { lastError = message; }

public:
    QString lastError;
};

// Where the user's fonts live: the XDG fonts folder on Linux; empty when the
// user has no data folder (no absolute XDG_DATA_HOME, no home but the root).
QString userFontsFolder();

}  // namespace kit
