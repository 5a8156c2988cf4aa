/*
 * Qt Test cases that put two popups on the shared PageStack and check their texts, geometry, keys
 * and reaction to panel data. Before each test row init() stacks a PageUnderPopups and empties the
 * commissioning bucket; the test then adds its popup through pushed(), and cleanup() destroys the
 * page. Input arrives as key presses, mouse clicks, setter calls or store commands sent by
 * commissioningPage(). Results are read back from the child widgets, the commandSelected signal
 * and the stack. PageStack and BucketMaster are singletons shared by the tests, which is why
 * init() has to prepare both.
 */
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/BucketMaster.h"
#include "screens/popups/AUK_40029.h"
#include "screens/popups/AUK_40053.h"
#include "session/PageStack.h"
#include "widgets/AUK_90003.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr int CommissioningBucket = 27;
constexpr quint8 Panel = 3;

// The form's label of that name: the popup frame names its own image
// "label" too, and the form's come after the frame's.
template <typename Popup> QLabel *label(const Popup *popup, const char *name)
{
    // The template keyword is required because findChildren is called with a template argument on
    // a type that depends on Popup.
    const QList<QLabel *> found = popup->template findChildren<QLabel *>(QLatin1String(name));
    if (found.isEmpty())
        qFatal("no label %s", name);
    // The list cannot be empty here, since qFatal ends the run. A name used once gives that single
    // match.
    return found.last();
}

// The panel's commissioning page arrives with the re-enable timer; no value
// leaves the key out.
void commissioningPage(const QVariant &timer, quint8 panel = Panel)
{
    // Drops the old value, writes the new one if there is one, then announces the page. Panel 3
    // with QVariant(3661) stores "3661" under "3|optReEnbleTmr". The announcement goes last, so
    // whoever reads the bucket on it finds the new state.
    BucketMaster *store = BucketMaster::instance();
    const QString key = QStringLiteral("%1|optReEnbleTmr").arg(panel);
    // Without this removal, a call with no value would leave the timer of an earlier call in
    // place.
    store->receiveSyncCommand({BucketCmd::RemoveKeysWithPrefix, CommissioningBucket, key, QString()});
    // isValid() is false for QVariant() but true for QVariant(QString()), so an empty timer is
    // stored as an empty string while a missing one leaves no key at all.
    if (timer.isValid())
        store->receiveSyncCommand({BucketCmd::SetValue, CommissioningBucket, key, timer.toString()});
    store->receiveSyncCommand({BucketCmd::PageUpdated, CommissioningBucket, QString(), QString()});
}

} // namespace

// The commissioning wait popup and the non-LED outputs options: texts,
// option codes and the isolation's time left.
class tst_CommissioningPopups : public WidgetTest
{
    Q_OBJECT

private:
    // Held by the class and not by the test functions, so that cleanup() destroys the page even
    // when a failed check returns early from a test.
    std::unique_ptr<PageUnderPopups> m_page;

    // Builds the popup from its own arguments followed by a null pointer and puts it on top of the
    // stack. The QPointer turns null if the popup is deleted, so a test that closes it is not left
    // with a dangling pointer.
    template <typename Popup, typename... Args> QPointer<Popup> pushed(Args... args)
    {
        QPointer<Popup> popup = new Popup(args..., nullptr);
        PageStack::instance()->push(popup);
        return popup;
    }

private slots:
    void init()
    {
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
        // The store outlives a single test, so a timer written by an earlier row would otherwise
        // still be there when the next popup opens.
        BucketMaster::instance()->clear(CommissioningBucket);
    }

    void cleanup() { m_page.reset(); }

    void waitPopupAsBuilt()
    {
        QPointer<AUK_40029> popup = pushed<AUK_40029>();
        QCOMPARE(popup->objectName(), QStringLiteral("AUK_40029"));
        QCOMPARE(popup->title(), QStringLiteral("_SIMPLE_COMMISSIONING_POPUPTITLE"));
        // The popup opens with the same text that setMessage(3) gives.
        QCOMPARE(popup->progressText(), QStringLiteral("_WAITING_FOR_OPERATION_POPUPTEXT5INFO"));
        QVERIFY(!popup->leftButtonVisible());
        QVERIFY(popup->rightButtonVisible());
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CANCEL_POPUPSK"));
        const QLabel *text = label(popup.data(), "label");
        QCOMPARE(text->geometry(), QRect(134, 126, 370, 100));
        QCOMPARE(text->alignment(), Qt::AlignCenter);
        QVERIFY(text->wordWrap());
        QVERIFY(!text->font().bold());
        QCOMPARE(text->font().pixelSize(), 15);
    }

    void waitMessages_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "_LOOP_SHUTTING_DOWN_POPUPTEXT5INFO";
        QTest::newRow("2") << 2 << "_POLL_255_PROGRESS_POPUPTEXT5INFO";
        QTest::newRow("3") << 3 << "_WAITING_FOR_OPERATION_POPUPTEXT5INFO";
        QTest::newRow("4") << 4 << "_WAITING_FOR_PANEL_RESPONSE_PROGRESS_POPUPTEXT5INFO";
        // Ids outside 1 to 4 must empty the label; 0 and 5 are the nearest values on either side
        // of the range.
        QTest::newRow("0 clears") << 0 << "";
        QTest::newRow("5 clears") << 5 << "";
        QTest::newRow("-1 clears") << -1 << "";
    }

    void waitMessages()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QPointer<AUK_40029> popup = pushed<AUK_40029>();
        // Message 1 goes in first so that the clearing rows have a text to remove and row 3 is a
        // real change from the text the popup opens with.
        popup->setMessage(1);
        popup->setMessage(id);
        QCOMPARE(label(popup.data(), "label")->text(), text);
    }

    void progressTextByProperty()
    {
        QPointer<AUK_40029> popup = pushed<AUK_40029>();
        // setProperty() returns true only for a property declared in the meta-object. A dynamic
        // property could be read back too, but would fail this check.
        QVERIFY(popup->setProperty("progressText", QStringLiteral("Loop 2")));
        QCOMPARE(label(popup.data(), "label")->text(), QStringLiteral("Loop 2"));
        QCOMPARE(popup->property("progressText").toString(), QStringLiteral("Loop 2"));
    }

    void optionsAsBuilt()
    {
        QPointer<AUK_40053> popup = pushed<AUK_40053>(Panel);
        QCOMPARE(popup->objectName(), QStringLiteral("AUK_40053"));
        QCOMPARE(popup->title(), QStringLiteral("_NON_LED_OUTPUTS_POPUPTITLE"));
        QCOMPARE(popup->leftButtonText(), QStringLiteral("_OK_POPUPSK"));
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CANCEL_POPUPSK"));
        const QLabel *secondary = label(popup.data(), "secondaryTitle");
        QCOMPARE(secondary->text(), QStringLiteral("_NON_LED_OUTPUTS_POPUPTITLE"));
        QCOMPARE(secondary->geometry(), QRect(140, 66, 368, 50));
        QVERIFY(secondary->font().bold());
        const struct
        {
            const char *name;
            int y;
            const char *text;
        } items[] = {{"isolateItem", 141, "_ISOLATE_ALL_NON_LED_OUTPUTS_POPUPITEM"},
                     {"extendItem", 191, "_EXTEND_TIMEOUT_POPUPITEM"},
                     {"enableItem", 241, "_DEISOLATE_ALL_NON_LED_OUTPUTS_POPUPITEM"},
                     {"enableNonActiveItem", 291, "_DEISOLATE_NON_ACTIVE_NON_LED_OUTPUTS_POPUPITEM"}};
        // The items stand 50 pixels apart, and the one at y 141, isolateItem, is the one checked
        // at the start.
        for (const auto &item : items) {
            const auto *radio = popup->findChild<AUK_90003 *>(QLatin1String(item.name));
            QVERIFY2(radio, item.name);
            QCOMPARE(radio->geometry(), QRect(140, item.y, 360, 32));
            QCOMPARE(radio->text(), QLatin1String(item.text));
            QCOMPARE(radio->isChecked(), item.y == 141);
        }
    }

    // The codes do not follow the order on screen: from top to bottom the items give 0, 3, 1, 2.
    // An empty name leaves the popup as built, while "none" unchecks everything and expects 5.
    void optionCodes_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("code");
        QTest::newRow("isolate all, as built") << "" << 0;
        QTest::newRow("extend the time-out") << "extendItem" << 3;
        QTest::newRow("de-isolate all") << "enableItem" << 1;
        QTest::newRow("de-isolate the non-active") << "enableNonActiveItem" << 2;
        QTest::newRow("isolate all, chosen again") << "isolateItem" << 0;
        QTest::newRow("none chosen") << "none" << 5;
    }

    // OK sends the code of the checked item and leaves the popup to the
    // receiver, which closes it.
    void optionCodes()
    {
        QFETCH(QString, chosen);
        QFETCH(int, code);
        QPointer<AUK_40053> popup = pushed<AUK_40053>(Panel);
        QSignalSpy selected(popup.data(), &AUK_40053::commandSelected);
        if (chosen == QLatin1String("none")) {
            for (AUK_90003 *item : popup->findChildren<AUK_90003 *>()) {
                // Qt refuses to uncheck the checked button of an auto-exclusive group, so the
                // exclusivity has to go before setChecked(false) can work.
                item->setAutoExclusive(false);
                item->setChecked(false);
            }
        } else if (!chosen.isEmpty()) {
            // Another item first, so that the one chosen is a change.
            QTest::mouseClick(popup->findChild<AUK_90003 *>(QStringLiteral("extendItem")), Qt::LeftButton);
            // In the extendItem row both clicks land on the same button; the first one already
            // moved the choice away from isolateItem.
            QTest::mouseClick(popup->findChild<AUK_90003 *>(chosen), Qt::LeftButton);
        }
        pressLeftKey(popup);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(int(selected.first().first().value<LkSpeak::ePointManagerServicesControlID>()), code);
        QVERIFY(PageStack::instance()->isTop(popup));
    }

    void cancelCloses()
    {
        QPointer<AUK_40053> popup = pushed<AUK_40053>(Panel);
        QSignalSpy selected(popup.data(), &AUK_40053::commandSelected);
        pressRightKey(popup);
        // The page left over is the one that init() pushed.
        QCOMPARE(PageStack::instance()->count(), 1);
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_40053")));
        QCOMPARE(selected.count(), 0);
    }

    void timeLeft_data()
    {
        QTest::addColumn<QVariant>("timer");
        QTest::addColumn<QString>("shown");
        const QString invalid = QStringLiteral("_TIMEOUT_IN_POPUPTITLE: _INVALID_INFOTEXT");
        // 3661 is 1 x 3600 + 1 x 60 + 1, so hours, minutes and seconds each have to show 01.
        QTest::newRow("3661") << QVariant(3661) << "_TIMEOUT_IN_POPUPTITLE: 01:01:01";
        QTest::newRow("7200, the longest") << QVariant(7200) << "_TIMEOUT_IN_POPUPTITLE: 02:00:00";
        QTest::newRow("0") << QVariant(0) << "_TIMEOUT_IN_POPUPTITLE: 00:00:00";
        // One second past the longest accepted time gives the invalid text, neither 02:00:01 nor a
        // value cut down to 02:00:00.
        QTest::newRow("7201") << QVariant(7201) << invalid;
        QTest::newRow("empty") << QVariant(QString()) << invalid;
        QTest::newRow("no value") << QVariant() << invalid;
        QTest::newRow("text") << QVariant(QStringLiteral("soon")) << invalid;
        QTest::newRow("negative") << QVariant(-1) << invalid;
        // Exactly minus one hour leaves no minutes or seconds, so the hours alone would carry the
        // sign.
        QTest::newRow("an hour negative") << QVariant(-3600) << invalid;
    }

    // The section title stands until the panel's commissioning page comes;
    // every page then rewrites the time left.
    void timeLeft()
    {
        QFETCH(QVariant, timer);
        QFETCH(QString, shown);
        QPointer<AUK_40053> popup = pushed<AUK_40053>(Panel);
        const QLabel *secondary = label(popup.data(), "secondaryTitle");
        QCOMPARE(secondary->text(), QStringLiteral("_NON_LED_OUTPUTS_POPUPTITLE"));
        // Panel 4's value stays in the bucket under its own key. In the "no value" row the text
        // must still be the invalid one, not the 00:01:40 that 100 seconds would give.
        commissioningPage(QVariant(100), Panel + 1);
        commissioningPage(timer);
        QCOMPARE(secondary->text(), shown);
        // A second page must replace what the first one wrote, including an invalid text.
        commissioningPage(QVariant(59));
        QCOMPARE(secondary->text(), QStringLiteral("_TIMEOUT_IN_POPUPTITLE: 00:00:59"));
    }

    void screenshots_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("wait") << "AUK_40029";
        QTest::newRow("options") << "AUK_40053";
    }

    void screenshots()
    {
        QFETCH(QString, name);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The page beneath writes its date in the language it is built in.
        m_page.reset();
        // Assignment alone would build the second page before destroying the first; the reset
        // above keeps the two from being on the stack together.
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
        QRect text;
        if (name == QLatin1String("AUK_40029")) {
            pushed<AUK_40029>()->setMessage(4);
            // The label's own y of 126 plus 36 gives 162 in the picture of the whole stack; the
            // options title below is shifted in the same way, from 66 to 102.
            text = QRect(134, 36 + 126, 370, 100);
        } else {
            pushed<AUK_40053>(Panel);
            commissioningPage(QVariant(3661));
            text = QRect(140, 36 + 66, 368, 50);
        }
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), name));
        // Compares the text area with the colour of its own top-left corner. An area that is
        // nearly all that one colour has no text drawn in it, so at least about one pixel in a
        // hundred must differ.
        QVERIFY(WidgetShot::fractionNear(image, text, WidgetShot::colourAt(image, text.topLeft())) < 0.99);
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included after the class, hence the
// include that follows.
QTEST_MAIN(tst_CommissioningPopups)
#include "tst_commissioningpopups.moc"
