/*
 * Checks isDisableActionAllowed() against the user and level held by the Security singleton, for
 * panel templates chosen through the model's language. The rule is first asked with nothing wired,
 * then once per data row after installListScreenPages(). Security and model are shared by all the
 * tests here, so each row sets the language and permissions again before asking.
 */
#include "app/ListScreenPagesWiring.h"
#include "core/Languages.h"
#include "listscreens/DisableActionRule.h"
#include "pointmodels/model.h"
#include "session/Security.h"

#include <QTemporaryDir>
#include <QtTest>

// Who may offer disable and enable actions, asked of the real log-on as the
// start-up wires it.
class tst_DisableActionRule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Must stay declared ahead of rule(): Qt Test runs the slots in this order, and rule()
    // installs the wiring whose absence is tested here.
    void nobodyMayBeforeTheStartUpWiresTheLogOn();
    void rule_data();
    void rule();

private:
    QTemporaryDir m_dir;
};

namespace {

// The panel's address template follows its language's country: Austria's
// is template 1, Denmark's 2, any other 0.
int languageOfTemplate(int templateId)
{
    const QLocale::Country country = templateId == 1   ? QLocale::Austria
                                     : templateId == 2 ? QLocale::Denmark
                                                       : QLocale::UnitedKingdom;
    const auto &languages = Languages::table();
    for (size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].country == country)
            return int(i);
    }
    // With no matching country the first language is used; rule() compares templateId()
    // afterwards, so a wrong template shows up there and not as a wrong permission.
    return 0;
}

} // namespace

void tst_DisableActionRule::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void tst_DisableActionRule::nobodyMayBeforeTheStartUpWiresTheLogOn()
{
    // Level 9 passes the higher threshold in rule_data(), so a refusal here comes from the missing
    // wiring, not from too low a level.
    Security::instance()->permissionsUpdate(9, 9);
    QVERIFY(!isDisableActionAllowed(true));
    QVERIFY(!isDisableActionAllowed(false));
}

void tst_DisableActionRule::rule_data()
{
    QTest::addColumn<int>("templateId");
    QTest::addColumn<bool>("lowerThreshold");
    QTest::addColumn<int>("userId");
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<bool>("allowed");

    // The rows sit on both sides of each limit: 2 and 1 for template 1, 7 and 6 for the lower
    // threshold, 9 and 8 for the higher.
    QTest::newRow("template 1, level 2") << 1 << false << 3 << 2 << true;
    QTest::newRow("template 1, level 1") << 1 << true << 3 << 1 << false;
    QTest::newRow("template 1, nobody logged on") << 1 << true << 255 << 0 << false;
    QTest::newRow("lower threshold, level 7") << 2 << true << 3 << 7 << true;
    QTest::newRow("lower threshold, level 6") << 2 << true << 3 << 6 << false;
    QTest::newRow("higher threshold, level 9") << 0 << false << 3 << 9 << true;
    QTest::newRow("higher threshold, level 8") << 0 << false << 3 << 8 << false;
    QTest::newRow("nobody logged on") << 0 << true << 255 << 0 << false;
}

void tst_DisableActionRule::rule()
{
    QFETCH(int, templateId);
    QFETCH(bool, lowerThreshold);
    QFETCH(int, userId);
    QFETCH(int, userLevel);
    QFETCH(bool, allowed);

    installListScreenPages();
    model::instance()->setLanguage(languageOfTemplate(templateId));
    QCOMPARE(model::instance()->templateId(), templateId);
    Security::instance()->permissionsUpdate(quint8(userId), quint8(userLevel));

    QCOMPARE(isDisableActionAllowed(lowerThreshold), allowed);
}

QTEST_MAIN(tst_DisableActionRule)
#include "tst_disableactionrule.moc"
