/*
 * Drives single buttons with synthetic mouse events and checks their signals, their drawn colour
 * and their use of the shared skin cache. Signals are counted with spies, and held presses are
 * timed by a fake clock that the test advances itself. Drawing is judged by the average colour in
 * the middle of a grabbed picture. The skin cache is one instance for the whole process, so a
 * count read in one test also depends on buttons still alive from elsewhere.
 */
#include "FakeClock.h"
#include "MessageCapture.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/SC_Timer.h"
#include "widgets/BaseButton.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The skin colours the artwork paints, sampled in the middle of a key.
const QColor kUpFace(0x4b, 0x56, 0x63);
// Expected for a pressed button and for a checked one alike.
const QColor kDownFace(44, 103, 174);
const QColor kDimFace(190, 192, 196);

// Averages an 8 by 8 patch around the centre, so a single odd pixel does not decide the result.
// For a 220 by 64 button the patch starts at (106, 28).
QColor faceOf(BaseButton &button)
{
    const QImage shot = WidgetShot::grab(&button);
    return WidgetShot::averageColour(shot, QRect(shot.width() / 2 - 4, shot.height() / 2 - 4, 8, 8));
}

} // namespace

class tst_BaseButton : public WidgetTest
{
    Q_OBJECT

private slots:
    // Setting a type resets the whole geometry, position included, even when the type is the one
    // already set: the button moved to (100, 200) is back at (0, 0). Code that places a button
    // must therefore do so after choosing its type.
    void typeSizesTheButtonFromItsSkin()
    {
        BaseButton button(window(), BaseButton::BUTTON_BAR);
        QCOMPARE(button.maximumSize(), QSize(220, 64));
        QCOMPARE(button.geometry(), QRect(0, 0, 220, 64));
        button.move(100, 200);
        button.setButtonType(BaseButton::BUTTON_BAR);
        QCOMPARE(button.pos(), QPoint(0, 0));
        button.setButtonType(BaseButton::ICON_BUTTON);
        QCOMPARE(button.size(), QSize(110, 110));
        QCOMPARE(button.buttonType(), BaseButton::ICON_BUTTON);
    }

    void clickOnlyOnReleaseInsideAnEnabledButton()
    {
        BaseButton button(window(), BaseButton::BUTTON_BAR);
        button.setValue(QStringLiteral("silence"));
        button.show();
        QSignalSpy clicks(&button, &BaseButton::clicked);

        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(clicks.count(), 0);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toString(), QStringLiteral("silence"));

        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 20));
        // The button is 220 wide, so x = 300 lies outside it and the release cancels the click;
        // the count stays at 1 from the first tap.
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(300, 20));
        QCOMPARE(clicks.count(), 1);

        button.setEnabled(false);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(clicks.count(), 1);
    }

    // A release clicks only the press the button still holds: a press called
    // off before it (the button raised, its page gone under another) and a
    // release that never had a press on this button click nothing.
    void releaseClicksOnlyAPressItHolds_data()
    {
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("calledOff");
        QTest::addColumn<int>("clicks");
        QTest::newRow("pressed and released") << true << false << 1;
        QTest::newRow("press called off") << true << true << 0;
        QTest::newRow("release without a press") << false << false << 0;
    }

    // Two signals share the name clicked: the button's own, which carries the value, and the one
    // inherited from QAbstractButton. Each has its own spy, so a path that emits just one of them
    // is noticed.
    void releaseClicksOnlyAPressItHolds()
    {
        QFETCH(bool, pressed);
        QFETCH(bool, calledOff);
        QFETCH(int, clicks);
        BaseButton button(window(), BaseButton::BUTTON_BAR);
        button.show();
        QSignalSpy valueClicks(&button, &BaseButton::clicked);
        QSignalSpy plainClicks(&button, &QAbstractButton::clicked);

        if (pressed)
            QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 20));
        // Raises the button between press and release, as happens when something else takes the
        // press away.
        if (calledOff)
            button.setDown(false);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(valueClicks.count(), clicks);
        // Both click signals tell the same taps.
        QCOMPARE(plainClicks.count(), clicks);
    }

    // The delay is 20 ms. At 19 ms nothing is reported, at 20 ms one long press arrives with the
    // button's value. The release afterwards still clicks, so a receiver of both signals gets both
    // for one long hold.
    void longPressOnlyWhileHeld()
    {
        BaseButton button(window(), BaseButton::SCROLL_BUTTON, 20);
        button.setValue(QStringLiteral("down"));
        button.show();
        QSignalSpy presses(&button, &BaseButton::longPress);
        QSignalSpy clicks(&button, &BaseButton::clicked);

        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
        m_clock.advance(19);
        QCOMPARE(presses.count(), 0);
        m_clock.advance(1);
        QCOMPARE(presses.count(), 1);
        QCOMPARE(presses.at(0).at(0).toString(), QStringLiteral("down"));
        QCOMPARE(clicks.count(), 0);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(presses.count(), 1);
    }

    void shortTapNeverLongPresses()
    {
        BaseButton button(window(), BaseButton::SCROLL_BUTTON, 500);
        button.show();
        QSignalSpy presses(&button, &BaseButton::longPress);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
        // The timer is looked up by its object name, so renaming it in the button breaks this test
        // and noDelayNoLongPress().
        auto *timer = button.findChild<SC_Timer *>(QStringLiteral("longPressTimer"));
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        // Even a delay that runs out after the release reports nothing.
        QVERIFY(QMetaObject::invokeMethod(&button, "mouseHeld"));
        QCOMPARE(presses.count(), 0);
    }

    // Calls the timeout slot directly, as if the delay had run out just after the button was
    // disabled. The finger is still down here, so the button has to look at its enabled state too
    // and not just at the press.
    void noLongPressWhenDisabledWhileHeld()
    {
        BaseButton button(window(), BaseButton::SCROLL_BUTTON, 500);
        button.show();
        QSignalSpy presses(&button, &BaseButton::longPress);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
        button.setEnabled(false);
        // invokeMethod() returns false when no such slot exists, so this also checks that
        // mouseHeld can still be called by name. In the same thread the call runs at once, and the
        // count can be read on the next line.
        QVERIFY(QMetaObject::invokeMethod(&button, "mouseHeld"));
        QCOMPARE(presses.count(), 0);
    }

    // A delay of 0 turns long presses off: the timer object exists but the press does not start
    // it.
    void noDelayNoLongPress()
    {
        BaseButton button(window(), BaseButton::SCROLL_BUTTON, 0);
        button.show();
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!button.findChild<SC_Timer *>(QStringLiteral("longPressTimer"))->isActive());
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
    }

    // Each state is undone before the next is set, so each colour belongs to one state alone. The
    // English texts are loaded first and stay alive for the text checks on the disabled button.
    void drawsTheImageOfItsState()
    {
        const EnglishTexts english;
        QVERIFY(english.isLoaded());
        BaseButton button(window(), BaseButton::BUTTON_BAR);
        button.show();
        QVERIFY(WidgetShot::isNear(faceOf(button), kUpFace));

        button.setDown(true);
        QVERIFY(WidgetShot::isNear(faceOf(button), kDownFace));
        button.setDown(false);

        button.setCheckable(true);
        button.setChecked(true);
        QVERIFY(WidgetShot::isNear(faceOf(button), kDownFace));
        button.setChecked(false);

        button.setEnabled(false);
        QVERIFY(WidgetShot::isNear(faceOf(button), kDimFace));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(&button, QStringLiteral("BaseButton_bar_disabled")));
        QCOMPARE(WidgetShot::textProblems(&button), QString());
        button.setEnabled(true);

        // The button bar has no lit images: lit, it draws nothing.
        button.setLight(true);
        // Grabbed while the button is enabled, raised and unchecked, so the light alone accounts
        // for the empty picture.
        const QImage lit = WidgetShot::grab(&button);
        QVERIFY(WidgetShot::isTransparent(lit, lit.rect()));
    }

    void litKeysUseTheirLitImages()
    {
        BaseButton key(window(), BaseButton::KEYPAD_1);
        key.show();
        const QColor normal = faceOf(key);
        key.setLight(true);
        const QColor lit = faceOf(key);
        // Compares lightness on its 0 to 255 scale instead of naming a colour, so the lit key's
        // exact shade may change as long as it is clearly brighter.
        QVERIFY(lit.lightness() > normal.lightness() + 30);
        key.setDown(true);
        const QColor litDown = faceOf(key);
        QVERIFY(!WidgetShot::isNear(litDown, lit, 10));
        QVERIFY(litDown.blue() > litDown.red());
    }

    // Follows one skin from its first user to its last. The type is one no other test here uses,
    // so the count can be expected to start at 0.
    void skinsAreSharedAndCounted()
    {
        const ButtonSkinCache *cache = ButtonSkinCache::instance();
        const int type = BaseButton::DATETIME_WIDE;
        QCOMPARE(cache->useCount(type), 0u);
        QVERIFY(!cache->contains(type));

        // More live buttons than an 8-bit count holds: the skin must stay.
        std::vector<std::unique_ptr<BaseButton>> buttons;
        // 300 goes past 255. An 8-bit count would have wrapped to 44 and reached zero while many
        // of the 299 buttons removed below were still to go.
        for (int i = 0; i < 300; ++i)
            buttons.push_back(std::make_unique<BaseButton>(nullptr, type));
        QCOMPARE(cache->useCount(type), 300u);
        // The cache key identifies the pixmap's content. Finding the same key after 299 buttons
        // are gone shows that the skin was kept and not loaded again.
        const qint64 shared = cache->skin(type)[ButtonSkinCache::Normal]->cacheKey();
        buttons.resize(1);
        QCOMPARE(cache->useCount(type), 1u);
        QVERIFY(cache->contains(type));
        QCOMPARE(cache->skin(type)[ButtonSkinCache::Normal]->cacheKey(), shared);
        QVERIFY(WidgetShot::isNear(faceOf(*buttons.front()), kUpFace));

        // Setting the same type again must leave the count at 1: neither a second use nor a
        // dropped one.
        buttons.front()->setButtonType(BaseButton::DATETIME_WIDE);
        QCOMPARE(cache->useCount(type), 1u);
        buttons.clear();
        QCOMPARE(cache->useCount(type), 0u);
        QVERIFY(!cache->contains(type));

        // A later button of the type loads the skin afresh.
        BaseButton again(nullptr, type);
        QVERIFY(cache->contains(type));
        QVERIFY(!cache->skin(type)[ButtonSkinCache::Normal]->isNull());
    }

    // A type change gives up the old skin and takes the new one. Without the first half the old
    // skin would stay counted with no button using it.
    void changingTypeMovesTheCount()
    {
        const ButtonSkinCache *cache = ButtonSkinCache::instance();
        BaseButton button(nullptr, BaseButton::EN54_LARGE);
        QCOMPARE(cache->useCount(BaseButton::EN54_LARGE), 1u);
        button.setButtonType(BaseButton::EN54_SMALL);
        QCOMPARE(cache->useCount(BaseButton::EN54_LARGE), 0u);
        QCOMPARE(cache->useCount(BaseButton::EN54_SMALL), 1u);
        QCOMPARE(button.size(), QSize(432, 80));
    }

    // The constructor falls back to NUMERIC_BUTTON_1 for a number out of range, while a refused
    // setButtonType() leaves the type as it was. The capture is made before the button so that the
    // constructor's message is caught.
    void badTypesAreRefused()
    {
        MessageCapture capture;
        BaseButton button(nullptr, 42);
        QCOMPARE(button.buttonType(), BaseButton::NUMERIC_BUTTON_1);
        QVERIFY(capture.contains(QStringLiteral("BaseButton::BaseButton: no such button type")));
        button.setButtonType(BaseButton::BUTTON_TYPE_COUNT);
        QCOMPARE(button.buttonType(), BaseButton::NUMERIC_BUTTON_1);
        QVERIFY(capture.contains(QStringLiteral("BaseButton::setButtonType: no such button type")));
        // The property accepts the enum key as text, which Qt allows for enums known to the
        // meta-object system; setProperty() returns false if the text cannot be converted.
        QVERIFY(button.setProperty("buttonType", QStringLiteral("POPUP_BUTTON")));
        QCOMPARE(button.buttonType(), BaseButton::POPUP_BUTTON);
    }

private:
    // Belongs to the test object and so is shared by the test functions; tests advance it by steps
    // and do not count on its absolute time.
    FakeClock m_clock;
};

QTEST_MAIN(tst_BaseButton)
#include "tst_basebutton.moc"
