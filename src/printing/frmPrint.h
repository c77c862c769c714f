// The print options window: copies, colour, full lines and the report parts.
#pragma once
#include "core/fenetres.h"

#include <array>

class BoiteTexte;
class QCheckBox;
class QPushButton;

class frmPrint : public Feuille {
public:
    frmPrint();
    void chargement() override;
    bool refuseFermeture() override;

    BoiteTexte* txtcopies;
    std::array<QCheckBox*, 3> chkpart{};
    QCheckBox* chknodots;
    QCheckBox* chkblack;
    std::array<QPushButton*, 2> cmd{};

protected:
    // Escape is the cancel button.
    void reject() override;

private:
    void copiesPerdFocus();
    void valide(int index);
    // OK is enabled while a part offered is ticked.
    void activeOk();
};

// Shows frmPrint modally, loaded afresh. numeroErreur is 0 after "&OK" and
// -1 when the user cancelled (the button, Escape or the close box): a cancelled
// window changes no option, and the print commands then print nothing.
void montreOptionsImpression();
