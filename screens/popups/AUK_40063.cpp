/*
 * Fills a titled popup with a two-column list of results, once, from the totals passed to the
 * constructor. Each row goes through appendRow() into the item model behind the list view, so the
 * order of the calls is the order on the screen. initiateStatusText() turns the status number into
 * words for the first row. The right key is the only way out offered here and pops the page stack.
 */
#include "screens/popups/AUK_40063.h"

#include "session/PageStack.h"
#include "widgets/CentredText.h"
#include "widgets/Flicker.h"
#include "widgets/FontRepository.h"
#include "widgets/ListItem2ColumnDelegate.h"
#include "widgets/NameValueListView.h"
#include "widgets/NameValuePairItem.h"
#include "widgets/ScrollBar.h"
#include "widgets/SoftKeyIds.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>

#include <iterator>

namespace {

constexpr int NameColumnWidth = 207;

// The context has to be the one named in the QT_TRANSLATE_NOOP marks; under another, the lookup
// fails and the raw key is shown.
QString tr40063(const char *key)
{
    return QCoreApplication::translate("AUK_40063", key);
}

} // namespace

AUK_40063::AUK_40063(int initiateStatus, quint16 updated, quint16 configured, quint16 notResponding,
                     quint16 correctSerial, quint16 incorrectSerial, bool fromFile, QWidget *parent)
    : AUK_20002(parent)
    , m_initiateStatus(initiateStatus)
    , m_updated(updated)
    , m_configured(configured)
    , m_notResponding(notResponding)
    , m_correctSerial(correctSerial)
    , m_incorrectSerial(incorrectSerial)
    , m_model(new QStandardItemModel(this))
    , m_delegate(new ListItem2ColumnDelegate(NameColumnWidth, this))
    , m_listView(new QListView(this))
    , m_scrollBar(new ScrollBar(this))
    , m_flicker(new Flicker(this))
{
    setObjectName(QStringLiteral("AUK_40063"));
    resize(640, 414);
    NameValueListView::setUp(m_listView, QRect(125, 125, 375, 200), m_scrollBar, m_flicker, m_model, m_delegate);
    const FontRepository *fonts = FontRepository::instance();
    m_description = CentredText::make(this, "description", QRect(125, 65, 370, 20), fonts->bold15());
    m_description->setText(tr40063(QT_TRANSLATE_NOOP("AUK_40063", "_SERIALISATION_COMPLETE_POPUPTEXT1BODY")));
    m_description2 = CentredText::make(this, "description2", QRect(125, 85, 370, 40), fonts->normal15());
    m_description2->setText(
        tr40063(QT_TRANSLATE_NOOP("AUK_40063", "_SERIALISATION_COMPLETE_ADVICE_POPUPTEXT2INFO")));

    setTitle(tr40063(QT_TRANSLATE_NOOP("AUK_40063", "_SERIALISATION_POPUPTITLE")));
    // With the left key hidden, the right one alone is connected, and it leads to Cancel().
    setLeftButtonVisible(false);
    setRightButtonTextById(CloseKey);
    connect(this, &BasePopup::rightButtonClicked, this, &AUK_40063::Cancel);

    // "%1" without an L ignores the locale, so no digit grouping creeps in: 12345 shows as 12345.
    const auto number = [](quint16 total) { return QStringLiteral("%1").arg(total); };
    appendRow(QT_TRANSLATE_NOOP("AUK_40063", "_INITIATE_STATUS_200_40_INFOTEXTSTYLE"),
              initiateStatusText(m_initiateStatus));
    appendRow(QT_TRANSLATE_NOOP("AUK_40063", "_TOTAL_UPDATED_200_40_INFOTEXTSTYLE"), number(m_updated));
    appendRow(QT_TRANSLATE_NOOP("AUK_40063", "_TOTAL_NOT_RESPONDING_200_40_INFOTEXTSTYLE"), number(m_notResponding));
    // The total of configured devices goes with the two serial-number rows, so a run from a file
    // lists three rows and any other run six.
    if (!fromFile) {
        appendRow(QT_TRANSLATE_NOOP("AUK_40063", "_TOTAL_SN_MISMATCHING_200_40_INFOTEXTSTYLE"),
                  number(m_incorrectSerial));
        appendRow(QT_TRANSLATE_NOOP("AUK_40063", "_TOTAL_SN_MATCHING_200_40_INFOTEXTSTYLE"), number(m_correctSerial));
        appendRow(QT_TRANSLATE_NOOP("AUK_40063", "_TOTAL_CONFIGURED_200_40_INFOTEXTSTYLE"), number(m_configured));
    }
}

AUK_40063::~AUK_40063() = default;

QString AUK_40063::initiateStatusText(int status)
{
    // The position in the table is the status number, so a new text belongs at the index of its
    // status. The entries are untranslated keys; translation waits until the call and follows the
    // language loaded then.
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("AUK_40063", "_INITIATE_STATUS_ALL_165_40_BODYTEXTSTYLE"),
        QT_TRANSLATE_NOOP("AUK_40063", "_INITIATE_STATUS_SOME_165_40_BODYTEXTSTYLE"),
        QT_TRANSLATE_NOOP("AUK_40063", "_INITIATE_STATUS_BUSY_165_40_BODYTEXTSTYLE"),
        QT_TRANSLATE_NOOP("AUK_40063", "_INITIATE_STATUS_NOT_SUPPORTED_165_40_BODYTEXTSTYLE"),
    };
    // A status outside 0 to 3 gives an empty text: 2 finds the busy text, 4 leaves the row with
    // its name and no value.
    if (status < 0 || status >= int(std::size(texts)))
        return QString();
    return tr40063(texts[status]);
}

void AUK_40063::Cancel()
{
    // Pops whatever is on top, so it relies on this popup being the top page when its key is
    // pressed.
    PageStack::instance()->pop();
}

void AUK_40063::appendRow(const char *nameKey, const QString &value)
{
    // The model takes ownership of the item, which is why no pointer is kept.
    m_model->appendRow(new NameValuePairItem(tr40063(nameKey), value));
}
