#pragma once

#include "platform/PictureBox.h"

namespace app {

class frmHlavni;

// The splash window: its picture stays on screen while the main window loads.
class frmUvod : public platform::PictureBox
{
    Q_OBJECT

public:
    explicit frmUvod(frmHlavni *hlavni);

    // Loads the splash picture (or ends the program) and shows the window centred.
    void Spust();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void PrvniVykresleni();

    frmHlavni *m_hlavni;
    bool m_vykresleno = false;
};

} // namespace app
