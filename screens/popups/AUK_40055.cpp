/*
 * Asks whether to auto-test one sounder or its whole list, then sends the command for the points
 * chosen. The card's index serves both answers: its own data gives the single address, and its
 * model gives the rows of the list. autoTest() first collects the addresses, then swaps this popup
 * for a wait popup and sends the command through SyncClient. The list kind affects only the
 * wording of the second option.
 */
#include "screens/popups/AUK_40055.h"

#include "core/PointIndividualAddress.h"
#include "link/SC_PointsIndividual.h"
#include "link/SyncClient.h"
#include "screens/popups/AUK_40007.h"
#include "screens/popups/PopupOptions.h"
#include "session/PageStack.h"
#include "widgets/AUK_90003.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"
#include "widgets/PopupKeyIds.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

namespace {

constexpr int SounderPanelRole = 33;
constexpr int IndividualAddressRole = 65;
constexpr int AutoTestPopupKeyId = 2;

QString allText(int listKind, int count)
{
    // The macro only marks a key for the translation tools and yields it unchanged; the lookup
    // happens at the end, in the same context the keys were marked under.
    const char *key = nullptr;
    switch (listKind) {
    case AUK_40055::PassedList:
        key = QT_TRANSLATE_NOOP("AUK_40055", "_ALL_PASSED_303_32_BODYTEXTSTYLE");
        break;
    case AUK_40055::UntestedList:
        key = QT_TRANSLATE_NOOP("AUK_40055", "_ALL_UNTESTED_303_32_BODYTEXTSTYLE");
        break;
    case AUK_40055::FailedList:
        key = QT_TRANSLATE_NOOP("AUK_40055", "_ALL_FAILED_303_32_BODYTEXTSTYLE");
        break;
    // AllList lands here together with any unknown kind, and its text comes from another context,
    // so it returns directly. A list of 12 rows ends in " (12)".
    default:
        return QCoreApplication::translate("AUK_40009", "_ALL_303_32_BODYTEXTSTYLE")
               + QStringLiteral(" (%1)").arg(count);
    }
    return QCoreApplication::translate("AUK_40055", key) + QStringLiteral(" (%1)").arg(count);
}

void addLine(QWidget *parent, const char *name, int y)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(147, y, 345, 16);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, PaletteRepository::midGrey());
    // A sunken line is drawn with Dark rather than WindowText, so setting WindowText alone would
    // not give the grey.
    palette.setColor(QPalette::Dark, PaletteRepository::midGrey());
    line->setPalette(palette);
}

} // namespace

// The count in the second option is taken once, here. autoTest() walks the rows present when it
// runs, so a list that changes meanwhile is tested as it then stands.
AUK_40055::AUK_40055(quint8 panel, const QPersistentModelIndex &card, int listKind, QWidget *parent)
    : AUK_20002(parent)
    , m_panel(panel)
    , m_card(card)
    , m_message(new QLabel(this))
    , m_selectedItem(PopupOptions::optionItem(
          this, "selectedItem", 167, QCoreApplication::translate("AUK_40009", "_SELECTED_POINT_303_32_BODYTEXTSTYLE")))
    , m_allItem(PopupOptions::optionItem(
          this, "allItem", 217, allText(listKind, card.model() ? card.model()->rowCount() : 0)))
{
    setObjectName(QStringLiteral("AUK_40055"));
    setTitle(tr("_AUTO_TEST_SOUNDERS_POPUPTITLE"));
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setGeometry(147, 60, 331, 51);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setFont(FontRepository::instance()->bold15());
    m_message->setText(tr("_AUTO_TEST_SOUNDERS_POPUPSUBTITLE"));
    // Each item is 32 high and fits between two rules of 16: the first ends at 199, the rule takes
    // 200 to 216, and the second item starts at 217.
    m_selectedItem->setGeometry(150, 167, 340, 32);
    m_allItem->setGeometry(150, 217, 340, 32);
    m_selectedItem->setAutoExclusive(true);
    m_allItem->setAutoExclusive(true);
    m_selectedItem->setChecked(true);
    addLine(this, "line_3", 150);
    addLine(this, "line_4", 200);
    addLine(this, "line_5", 250);
    setLeftButtonTextById(AutoTestPopupKeyId);
    setRightButtonTextById(CancelPopupKeyId);
    connect(this, &BasePopup::leftButtonClicked, this, &AUK_40055::autoTest);
    connect(this, &BasePopup::rightButtonClicked, this, &AUK_40055::Cancel);
}

void AUK_40055::autoTest()
{
    SC_PointsIndividual points;
    const auto addressOf = [](const QModelIndex &row) {
        return row.data(IndividualAddressRole).value<PointIndividualAddress>();
    };
    if (m_selectedItem->isChecked()) {
        // The index is persistent: it follows its row when the model moves it and turns invalid
        // when the row is removed. A row without data under SounderPanelRole adds no address
        // either.
        if (m_card.isValid() && m_card.data(SounderPanelRole).isValid())
            points.appendPoint(addressOf(m_card));
    } else if (const QAbstractItemModel *list = m_card.model()) {
        // Takes every top-level row, without the role check made for the single card.
        for (int row = 0; row < list->rowCount(); ++row)
            points.appendPoint(addressOf(list->index(row, 0)));
    }
    // The last use of a member. From the pop on, the popup may be gone, so the rest works with
    // locals and constants only.
    points.setPanel(m_panel);
    PageStack *pages = PageStack::instance();
    pages->pop(1);
    // Not a child of this popup, which goes as soon as it is off the stack.
    auto *sent = new AUK_40007(RequestSentKind, nullptr, true);
    pages->push(sent);
    // The wait popup is already on the stack when the command goes out, and is drawn straight
    // after.
    SyncClient::instance()->sendBasicPointCommand(points, AutoTestCommand, true);
    pages->drawNow();
}

void AUK_40055::Cancel()
{
    PageStack::instance()->pop(1);
}
