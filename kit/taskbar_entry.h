// The program's one entry in the desktop's task bar, captioned with the title.
// The screens themselves stay out of the task bar; closing this entry closes
// the main screen, which ends the program.
#pragma once
#include <QWidget>

namespace kit {

class TaskbarEntry : public QWidget {
public:
    TaskbarEntry();

protected:
    void closeEvent(QCloseEvent *event) override;
};

}  // namespace kit
