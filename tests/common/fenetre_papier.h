// A settings window beside its printed report: what the window's named
// boxes and labels show, and the numbers a report line prints after its
// label or setting code.
#pragma once
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/variables.h"
#include "outils_test.h"
#include "relayforms/fenetre_reglage.h"
#include "relayforms/fenetres_reglage.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

// The numbers written in a text, as the window and the paper write them.
inline QStringList nombresDe(const QString& t) {
    static const QRegularExpression n(QStringLiteral("(?<![\\w,])-?\\d+(,\\d+)?(?![\\w,])"));
    QStringList l;
    for (auto it = n.globalMatch(t); it.hasNext();) l << it.next().captured();
    return l;
}

// The text of every named label and box of a window, by name.
inline std::map<QString, QString> textesFenetre(QWidget* w) {
    std::map<QString, QString> v;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (!l->objectName().isEmpty()) v[l->objectName()] = l->text();
    for (QLineEdit* b : w->findChildren<QLineEdit*>())
        if (!b->objectName().isEmpty()) v[b->objectName()] = b->text();
    return v;
}

// What a settings window shows: its named boxes and labels, its option and
// check boxes, its gap note.
inline std::map<QString, QString> vueReglage(QWidget* d) {
    std::map<QString, QString> v = textesFenetre(d);
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->isCheckable() && !b->objectName().isEmpty()) v[b->objectName()] = b->isChecked() ? "ticked" : "-";
    if (auto* e = d->findChild<QPlainTextEdit*>("txtEcarts")) v["txtEcarts"] = e->toPlainText();
    return v;
}

// Each named control whose text differs from the one expected (`attendu`,
// named by `quoi` in the message: "fresh", "confirmed").
inline QStringList differencesVue(const std::map<QString, QString>& attendu, const std::map<QString, QString>& vu,
                                  const QString& quoi) {
    QStringList d;
    for (const auto& [nom, texte] : attendu) {
        const auto it = vu.find(nom);
        if (it == vu.end() || it->second != texte)
            d << nom + ": " + quoi + " \"" + texte + "\", shown \"" + (it == vu.end() ? QString("<none>") : it->second) +
                     "\"";
    }
    return d;
}

// One printed row: its label or code on the paper, and the controls whose
// texts its first numbers print, in their order.
struct RangeePapier {
    QString libelle;
    QStringList controles;
};

// The rows whose printed numbers are not those the window shows; a row the
// paper does not print is one of them.
inline QStringList desaccordsPapier(const std::map<QString, QString>& fenetre, const QString& papier,
                                    const std::vector<RangeePapier>& rangees) {
    QStringList fautes;
    for (const RangeePapier& r : rangees) {
        QStringList attendus;
        for (const QString& c : r.controles) {
            const auto it = fenetre.find(c);
            attendus << (it == fenetre.end() ? QStringLiteral("<no %1>").arg(c) : nombresDe(it->second).join(' '));
        }
        const QRegularExpression ligne(
            QStringLiteral("(^|\\s)%1(\\s[^\\n]*)?$").arg(QRegularExpression::escape(r.libelle)),
            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = ligne.match(papier);
        const QStringList imprimes = m.hasMatch() ? nombresDe(m.captured(2)) : QStringList();
        const QString vu = attendus.join(' ');
        const QString imprime = imprimes.mid(0, int(nombresDe(vu).size())).join(' ');
        if (!m.hasMatch() || imprime != vu)
            fautes << QStringLiteral("%1: window \"%2\", paper \"%3\"")
                          .arg(r.libelle, vu, m.hasMatch() ? m.captured(2).simplified() : QStringLiteral("<none>"));
    }
    return fautes;
}

// The setting of model `code` as a user makes it: the window computed in
// the proposal mode (a new setting), then shown in the mode asked for
// (proposal: "Return", else "modify"), where each (tab, box, text) of
// `saisies` is typed and left, then `avantOK`; what the window shows as OK
// is clicked.
inline std::map<QString, QString> regleParLaFenetre(int code, bool proposition, const QStringList& saisies,
                                                     const std::function<void(QDialog*)>& avantOK = {}) {
    core.modeReglerTout = true;
    chargeFenetreReglage(code);
    core.modeReglerTout = proposition;
    std::map<QString, QString> vue;
    const auto clique = [](QWidget* d, const QString& nom) {
        if (QWidget* c = controle(d, nom)) QTest::mouseClick(c, Qt::LeftButton);
    };
    ScriptModal::ajoute([&](QDialog* d) {
        for (int i = 0; i + 2 < saisies.size(); i += 3) {
            clique(d, nomIndexe(QStringLiteral("TitreOnglet"), saisies[i].toInt()));
            saisit(controle<QLineEdit>(d, saisies[i + 1]), saisies[i + 2]);
        }
        if (avantOK) avantOK(d);
        vue = textesFenetre(d);
        clique(d, QStringLiteral("Command1"));
    });
    // The window's OK took what it shows: a tie left broken would keep the
    // window, and leaving it puts back the setting it opened on.
    const int confirmations = FenetreReglage::confirmations();
    montreFenetreReglage(code);
    if (FenetreReglage::confirmations() == confirmations)
        QTest::qFail("OK did not confirm the setting", __FILE__, __LINE__);
    return vue;
}
