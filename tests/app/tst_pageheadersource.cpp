/*
 * Drives process-wide singletons and checks what a live AUK_90001A page shows as a result. State
 * goes in through a fake Ethernet link, SystemState, statusIconsController and USBController;
 * results are read back as a grabbed pixel, child labels and pixmaps. PageHeaderSource is
 * installed once for the whole run, and the singletons keep their state between test functions, so
 * each function ends by undoing what it set.
 */
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "FakeEthernetLink.h"
#include "WidgetShot.h"
#include "app/PageHeaderSource.h"
#include "frontpanel/USBController.h"
#include "session/SystemState.h"
#include "session/statusIconsController.h"
#include "widgets/AUK_90001A.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QtTest>

#include <memory>

// The engine's state reaches a live page header through the installed
// source: connection and banner decide the colour, the status-icon
// controller the icons.
class tst_PageHeaderSource : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock;
    // A member, not a local of initTestCase: later functions emit its signal, so it must live as
    // long as the tests run.
    FakeEthernetLink m_link;
    std::unique_ptr<ArtworkDir> m_artwork;

    static QColor headerColour(AUK_90001A &page) { return WidgetShot::colourAt(WidgetShot::grab(&page), {5, 18}); }
    // Finds labels at any depth inside the container, in child order, so callers can address an
    // icon by index.
    static QList<QLabel *> shownIcons(AUK_90001A &page)
    {
        return page.findChild<QWidget *>(QStringLiteral("statusIcons"))->findChildren<QLabel *>();
    }

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        QVERIFY(m_artwork->isValid());
        SystemState::instance()->watchEthernetLink(&m_link);
        PageHeaderSource::install(nullptr);
        settleQueuedEvents();
    }

    void cleanupTestCase()
    {
        PageHeaderSource::uninstall();
        m_artwork.reset();
    }

    // Steps through link down, link up, fire, then link down with the fire banner still set. The
    // last step gives the first colour again, so a lost link outranks the banner.
    void colourFollowsLinkAndBanner()
    {
        AUK_90001A page;
        QCOMPARE(headerColour(page), QColor(255, 175, 40));
        emit m_link.updateEnetConnectedToPanel(true);
        settleQueuedEvents();
        QVERIFY(SystemState::instance()->isEthernetConnected());
        QCOMPARE(headerColour(page), QColor(44, 103, 174));
        SystemState::instance()->setBannerStatus(TC::BANNER_FIRE);
        QCOMPARE(headerColour(page), QColor(200, 0, 0));
        emit m_link.updateEnetConnectedToPanel(false);
        settleQueuedEvents();
        QCOMPARE(headerColour(page), QColor(255, 175, 40));
        // The banner lives in the shared SystemState; left at fire, it would carry over into later
        // tests.
        SystemState::instance()->setBannerStatus(TC::BANNER_NORMAL);
    }

    void iconsFollowTheController()
    {
        statusIconsController *icons = statusIconsController::instance();
        AUK_90001A page;
        QCOMPARE(shownIcons(page).size(), 0);
        icons->setStatusIcon(statusIconsController::LoginIcon, true);
        icons->setStatusIconSlowFlash(statusIconsController::WalkTestIcon, true);
        icons->setFooterIcon(statusIconsController::ExtinguishFaultIcon, true);
        // Every update rebuilds the icons: look them up afresh each time.
        const auto walkOpacity = [&page]() {
            auto *effect = qobject_cast<QGraphicsOpacityEffect *>(shownIcons(page).at(1)->graphicsEffect());
            // With no effect the result is -1.0, which matches neither expected opacity, so a
            // steady icon fails the comparison.
            return effect ? effect->opacity() : -1.0;
        };
        QCoreApplication::processEvents();
        // Two, not three: the footer icon has its own label outside this container.
        QCOMPARE(shownIcons(page).size(), 2);
        QVERIFY(!shownIcons(page).at(0)->graphicsEffect());
        QCOMPARE(walkOpacity(), 1.0);
        // The walk-test icon blinks at 1 Hz, the log-on icon stays.
        m_clock.advance(500);
        QCOMPARE(walkOpacity(), 0.1);
        // A cycle lasts 1000 ms: dim at 500, still dim at 750, full again at 1000.
        m_clock.advance(250);
        QCOMPARE(walkOpacity(), 0.1);
        m_clock.advance(250);
        QCOMPARE(walkOpacity(), 1.0);
        QVERIFY(
            !page.findChild<QLabel *>(QStringLiteral("extinguishFaultIndicator"))->pixmap(Qt::ReturnByValue).isNull());

        icons->setStatusIcon(statusIconsController::LoginIcon, false);
        // Counted without running events, so the replaced labels must already have left the
        // container.
        QCOMPARE(shownIcons(page).size(), 1);
        icons->setStatusIconSlowFlash(statusIconsController::WalkTestIcon, false);
        icons->setFooterIcon(statusIconsController::ExtinguishFaultIcon, false);
        QCOMPARE(shownIcons(page).size(), 0);
    }

    // The footer's USB indicator follows the stick, also on a page built
    // while the stick was already in.
    void usbIndicatorFollowsTheStick()
    {
        const auto indicator = [](AUK_90001A &page) {
            return page.findChild<QLabel *>(QStringLiteral("usbIndicator"))->pixmap(Qt::ReturnByValue).toImage();
        };
        AUK_90001A before;
        // Baseline for both comparisons below; it needs the stick to be out when the test starts.
        const QImage absent = indicator(before);
        USBController::instance()->usbStickUpdateSlot(true);
        QVERIFY(PageHeaderFeed::instance()->isStickPresent());
        QVERIFY(indicator(before) != absent);
        AUK_90001A after;
        QCOMPARE(indicator(after), indicator(before));
        USBController::instance()->usbStickUpdateSlot(false);
        QCOMPARE(indicator(before), absent);
    }
};

// Creates the application object before the test object, as the widgets built here require.
QTEST_MAIN(tst_PageHeaderSource)
#include "tst_pageheadersource.moc"
