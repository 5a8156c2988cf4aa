/*
 * Shows the point log through a card view that holds only a few records around the current one.
 * m_currentRecord is the position in the whole log; a scroll moves it by the distance travelled
 * and the window is then rebuilt around it.
 */
#include "screens/control/AUK_30118.h"

#include "listscreens/JumpToCard.h"
#include "pointmodels/LkPointLogRecords.h"
#include "pointmodels/PointLogModelItem.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90011.h"
#include "widgets/EventLogIcons.h"

namespace {

constexpr int PointLogTitle = 24;

} // namespace

AUK_30118::AUK_30118(int, const QString &title, QWidget *parent)
    : AUK_90001A(parent)
    , m_lozengeBar(new AUK_90006(this))
    , m_cards(new AUK_90011(this))
    , m_records(LkPointLogRecords::instance())
{
    setObjectName(QStringLiteral("AUK_30118"));
    resize(640, 480);
    setTitleById(PointLogTitle);
    setEventLogIcons(this);
    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 379, 640, 71);
    m_lozengeBar->setLeftButtonVisible(false);
    m_lozengeBar->setMiddleButtonVisible(false);
    m_lozengeBar->setRightButtonText(QString());
    m_lozengeBar->hide();
    m_cards->setObjectName(QStringLiteral("aUK_90011"));
    m_cards->setGeometry(7, 39, 626, 346);
    m_cards->setTitle(title);
    m_cards->setModel(&m_windowModel, &m_cardDelegate);
    // The view holds a window only: the screen counts over the whole log.
    m_cards->setFixedCounter(true);
    m_moveToCard = std::make_unique<JumpToCard>(m_cards);
    connect(m_cards, &AUK_90011::listScrolled, this, &AUK_30118::updatePointCard);
    connect(m_records, &LkPointLogRecords::allPointLogRecordsReceived, this, &AUK_30118::updatePointLogModel);
    // Comes after the connections, so that an answer given at once still reaches
    // updatePointLogModel().
    m_records->restart();
}

AUK_30118::~AUK_30118() = default;

void AUK_30118::updatePointCard(int from, int to)
{
    if (from == to)
        return;
    // Rows count within the window, so only the distance is used: on record 5, a scroll from row 1
    // to row 2 gives 6. The range is checked in the rebuild.
    m_currentRecord += to - from;
    updatePointLogModel();
}

void AUK_30118::updatePointLogModel()
{
    const QVector<TC::sPointLogRecordDetails_t> records = m_records->records();
    // An empty log would give an upper bound of -1; qMax keeps it at 0.
    const int total = records.size();
    // A typed card number past the end, or a log that shrank, leaves the
    // window on the last record.
    m_currentRecord = qBound(0, m_currentRecord, qMax(total - 1, 0));
    // The record before the current one is kept in row 0, so there is a card to scroll back to.
    // Record 5 makes the window start at 4 and sits in row 1; record 0 sits in row 0.
    const int first = m_currentRecord <= 1 ? 0 : m_currentRecord - 1;
    m_windowModel.clear();
    for (int record = first; record < total && record < first + WindowSize; ++record)
        m_windowModel.appendRow(new PointLogModelItem(records.at(record)));
    if (m_windowModel.rowCount() < 2)
        m_currentRecord = 0;
    else
        m_cards->scrollToItem(m_currentRecord == 0 ? 0 : 1);
    m_cards->setTotalCount(total);
    m_cards->setCurrentIndex(m_currentRecord);
    m_cards->updateCounter();
}
