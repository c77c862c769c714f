/*
 * Prints from the main window into a PDF, either as steps queued on a Pilote or by triggering the
 * menu action directly. Both ways point the shared printer at the file before the command and set
 * it back to the system's output afterwards.
 */
#include "impression_test.h"

#include "app/frmDemarre.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/options.h"
#include "outils_test.h"
#include "pilote.h"
#include "printing/imprimante.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>

void imprimeParLeMenu(Pilote& p, const QString& pdf, std::function<void()> lu) {
    p.dans(QStringLiteral("frmDémarre"))
        .fait([pdf] {
            // A file left by an earlier run would satisfy the wait below before anything is
            // printed.
            QFile::remove(pdf);
            imprimante().sortiePdf(pdf);
        })
        .menu(QStringLiteral("mnuImprimer"))
        .dans(QStringLiteral("frmPrint"))
        .alors([&p](QWidget* d) {
            // Hidden and already ticked parts are passed over, since a click on a ticked one would
            // untick it.
            for (int i = 0; i < 3; ++i)
                if (auto* c = controle<QAbstractButton>(d, nomIndexe(QStringLiteral("chkpart"), i));
                    c && c->isVisible() && !c->isChecked())
                    p.clique(c->objectName());
        })
        .clique(nomIndexe(QStringLiteral("cmd"), 0))
        .dans(QStringLiteral("frmDémarre"))
        .attend([pdf] { return QFile::exists(pdf) && !charge<frmDémarre>()->frmImpress->isVisible(); },
                QStringLiteral("the paper printed"))
        .fait([lu = std::move(lu)] {
            imprimante().sortieSysteme();
            if (lu) lu();
        });
}

void imprimeParLeMenu(frmDémarre* f, const QString& pdf, std::array<bool, 3> parties) {
    imprimante().sortiePdf(pdf);
    options.partiesImprimees = parties;
    options.nombreCopies = 1;
    f->mnuImprimer->trigger();
    imprimante().sortieSysteme();
}
