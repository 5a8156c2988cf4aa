#include "FrontDesk.h"
#include "frontpanel/simulator/MainWindow.h"
#include "frontpanel/simulator/SimulatorHand.h"

#include <QDBusConnection>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr quint16 Port = 56791;

} // namespace

// The demo's terminal, played on a simulator window served on the bus as
// the engine serves it: what a typed touch or typed digits answer, and
// what they press.
class tst_FrontDesk final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void touchesByText_data();
    void touchesByText();

private:
    QAbstractButton *addButton(const QString &text, const QString &labelText, const QRect &place, bool enabled);

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QObject> m_exported;
};

void tst_FrontDesk::initTestCase()
{
    QVERIFY(QDBusConnection::sessionBus().registerService(QStringLiteral("svc.frontpanel.p%1").arg(Port)));
}

void tst_FrontDesk::cleanupTestCase()
{
    QDBusConnection::sessionBus().unregisterService(QStringLiteral("svc.frontpanel.p%1").arg(Port));
}

void tst_FrontDesk::init()
{
    m_window = std::make_unique<MainWindow>();
    m_exported = std::make_unique<QObject>();
    new SimulatorHand(m_window.get(), m_exported.get());
    QVERIFY(QDBusConnection::sessionBus().registerObject(QStringLiteral("/"), m_exported.get(),
                                                         QDBusConnection::ExportAdaptors));
}

void tst_FrontDesk::cleanup()
{
    QDBusConnection::sessionBus().unregisterObject(QStringLiteral("/"));
    m_exported.reset();
    m_window.reset();
}

// A button as the screens make them: its text on a label of its own, or
// its own text when there is no label.
QAbstractButton *tst_FrontDesk::addButton(const QString &text, const QString &labelText, const QRect &place,
                                          bool enabled)
{
    auto *button = new QPushButton(text, m_window->centralWidget());
    button->setGeometry(place);
    if (!labelText.isEmpty()) {
        auto *label = new QLabel(labelText, button);
        label->setGeometry(0, 0, place.width(), place.height());
    }
    button->setEnabled(enabled);
    return button;
}

void tst_FrontDesk::touchesByText_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("answer");
    // Which of "Service & settings", "Greyed", "1" and "2" is clicked, or -1.
    QTest::addColumn<int>("clicked");
    QTest::newRow("ampersand") << "touch \"Service & settings\""
                               << "touched \"Service & settings\"" << 0;
    QTest::newRow("greyed") << "touch \"Greyed\""
                            << "error \"Greyed\" is disabled" << -1;
    QTest::newRow("not shown") << "touch \"Cancel\""
                               << "error no button on the screen shows \"Cancel\"" << -1;
    QTest::newRow("digits") << "type 1"
                            << "typed 1" << 2;
    QTest::newRow("greyed digit") << "type 12"
                                  << "error typed 1, then 2 is disabled" << 2;
}

void tst_FrontDesk::touchesByText()
{
    QFETCH(QString, line);
    QFETCH(QString, answer);
    QFETCH(int, clicked);
    const QList<QAbstractButton *> buttons = {
        addButton(QString(), QStringLiteral("Service & settings"), {10, 10, 110, 110}, true),
        addButton(QStringLiteral("Greyed"), QString(), {130, 10, 110, 110}, false),
        addButton(QStringLiteral("1"), QString(), {10, 130, 60, 60}, true),
        addButton(QStringLiteral("2"), QString(), {80, 130, 60, 60}, false),
    };
    m_window->show();
    QList<std::shared_ptr<QSignalSpy>> clicks;
    for (QAbstractButton *button : buttons)
        clicks << std::make_shared<QSignalSpy>(button, &QAbstractButton::clicked);

    QString answers;
    QString controller;
    QTextStream answerStream(&answers);
    QTextStream controllerStream(&controller);
    FrontDesk::Options options;
    options.port = Port;
    FrontDesk desk(options, answerStream, controllerStream);
    desk.take(line);

    QCOMPARE(answers, answer + QLatin1Char('\n'));
    QCOMPARE(controller, QString());
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(clicks.at(i)->count(), i == clicked ? 1 : 0);
}

QTEST_MAIN(tst_FrontDesk)
#include "tst_frontdesk.moc"
