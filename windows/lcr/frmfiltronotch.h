#pragma once

#include "windows/lcr/audiorcfilter.h"

namespace zf {

// A passive twin-T RC notch for one audio frequency.
class frmfiltronotch : public AudioRcWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmfiltronotch)

public:
    frmfiltronotch();
    std::optional<Circuit> circuit() const override;

private:
    QLineEdit *txtfrequenza;
    QLabel *lblr1, *lblr2, *lblR3, *lblc1, *lblc2, *lblc3;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
