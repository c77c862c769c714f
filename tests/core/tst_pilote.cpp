// The pilot on a machine that handles each key slowly, as one under load
// does: a step is whole before the next one comes, whatever the time its
// keys take.
#include "outils_test.h"
#include "pilote.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {
// Each key takes `ms` to handle; each box records the text it holds as it
// is left.
class Lente : public QObject {
public:
    explicit Lente(int ms) : m_ms(ms) {}
    QStringList quittees;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < m_ms) {
            }
        }
        if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() == Qt::TabFocusReason)
            if (auto* b = qobject_cast<QLineEdit*>(o)) quittees << b->objectName() + "=" + b->text();
        return false;
    }

private:
    int m_ms;
};
}  // namespace

class TestPilote : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }

    // A box that shows already the text typed: the road goes on once every
    // key reached it, not as soon as it shows the text; the next box gets
    // only its own keys.
    void frappeEntiere_data() {
        QTest::addColumn<int>("ms");
        QTest::newRow("quick") << 0;
        QTest::newRow("slow") << 40;
    }
    void frappeEntiere() {
        QFETCH(int, ms);
        auto fenetre = std::make_unique<QWidget>();
        fenetre->setObjectName("fenetreEssai");
        auto* v = new QVBoxLayout(fenetre.get());
        auto* un = new QLineEdit("0,2", fenetre.get());
        un->setObjectName("un");
        auto* deux = new QLineEdit("5", fenetre.get());
        deux->setObjectName("deux");
        auto* trois = new QLineEdit(fenetre.get());
        trois->setObjectName("trois");
        v->addWidget(un);
        v->addWidget(deux);
        v->addWidget(trois);
        Lente lente(ms);
        for (QLineEdit* b : {un, deux, trois}) b->installEventFilter(&lente);
        fenetre->show();
        Pilote p;
        p.dans("fenetreEssai").tape("un", "0,2").touche(Qt::Key_Tab).tape("deux", "7").touche(Qt::Key_Tab);
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(lente.quittees, (QStringList{"un=0,2", "deux=7"}));
        QCOMPARE(trois->text(), QString());
    }

    // An empty text typed empties the box: its selection is deleted, and the
    // box is left empty.
    void boiteVidee() {
        auto fenetre = std::make_unique<QWidget>();
        fenetre->setObjectName("fenetreEssai");
        auto* v = new QVBoxLayout(fenetre.get());
        auto* un = new QLineEdit("0,2", fenetre.get());
        un->setObjectName("un");
        auto* deux = new QLineEdit(fenetre.get());
        deux->setObjectName("deux");
        v->addWidget(un);
        v->addWidget(deux);
        Lente lente(0);
        un->installEventFilter(&lente);
        fenetre->show();
        Pilote p;
        p.dans("fenetreEssai").tape("un", "").touche(Qt::Key_Tab);
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(lente.quittees, QStringList{"un="});
        QCOMPARE(un->text(), QString());
    }
};

QTEST_MAIN(TestPilote)
#include "tst_pilote.moc"
