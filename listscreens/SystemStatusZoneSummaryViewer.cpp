/*
 * Shows zones in a list of three columns and keeps the number on its button in step with the
 * model's rows. The constructor builds the list and its header; setModel() then supplies the rows
 * and ties updateCounter() to the model's signals. The list belongs to the host once it has a
 * parent, and until then to this viewer.
 */
#include "listscreens/SystemStatusZoneSummaryViewer.h"

#include "listscreens/GridHeader.h"
#include "widgets/AUK_90033.h"
#include "widgets/AUK_90048.h"

#include <QAbstractItemModel>

SystemStatusZoneSummaryViewer::SystemStatusZoneSummaryViewer(const QString &buttonText, QButtonGroup *group,
                                                             const QString &countTitle, QObject *parent)
    : StatusViewer(buttonText, group, parent)
    , m_eventViewer(new AUK_90048)
{
    m_button->setButtonEmptyValue(QStringLiteral("000"));
    m_button->setButtonValue(QString());
    m_eventViewer->setObjectName(QStringLiteral("SystemStatusZoneSummaryViewer::m_eventViewer"));
    m_eventViewer->setWideListView(true);
    m_eventViewer->setShortListview(true);
    QWidget *header = m_eventViewer->headerWidget();
    const Qt::Alignment centred = Qt::AlignCenter;
    GridHeader::addTitle(header, tr("_ZONE_LIST_238_GRIDTITLE"), 10, 247, Qt::AlignLeft | Qt::AlignVCenter);
    GridHeader::addSeparator(header, 254);
    // The two number columns are equally wide, 54 each, and keep 5 clear of the separators beside
    // them: 254 + 5 = 259 and 318 - 5 = 313.
    GridHeader::addTitle(header, tr("_TOTAL_POINTS_45_GRIDTITLE"), 259, 313, centred);
    GridHeader::addSeparator(header, 318);
    GridHeader::addTitle(header, countTitle, 323, 377, centred);
    GridHeader::addSeparator(header, 382);
}

SystemStatusZoneSummaryViewer::~SystemStatusZoneSummaryViewer()
{
    // A list the host never took in would otherwise be left behind.
    if (m_eventViewer && !m_eventViewer->parent())
        delete m_eventViewer;
}

QWidget *SystemStatusZoneSummaryViewer::eventViewer() const
{
    return m_eventViewer;
}

void SystemStatusZoneSummaryViewer::setModel(QAbstractItemModel *model, QAbstractItemDelegate *delegate)
{
    // The old model must still exist here. Without the disconnects it would go on driving the
    // counter, and setting the same model again would run updateCounter() twice per change.
    if (m_model) {
        disconnect(m_model, &QAbstractItemModel::rowsInserted, this, &SystemStatusZoneSummaryViewer::updateCounter);
        disconnect(m_model, &QAbstractItemModel::rowsRemoved, this, &SystemStatusZoneSummaryViewer::updateCounter);
        disconnect(m_model, &QAbstractItemModel::modelReset, this, &SystemStatusZoneSummaryViewer::updateCounter);
    }
    if (m_eventViewer)
        m_eventViewer->replaceDelegate(model, delegate);
    m_model = model;
    // The signals report later changes, so the rows already in the model are counted now.
    updateCounter();
    if (m_model) {
        connect(m_model, &QAbstractItemModel::rowsInserted, this, &SystemStatusZoneSummaryViewer::updateCounter);
        connect(m_model, &QAbstractItemModel::rowsRemoved, this, &SystemStatusZoneSummaryViewer::updateCounter);
        // A query model refills by a reset.
        connect(m_model, &QAbstractItemModel::modelReset, this, &SystemStatusZoneSummaryViewer::updateCounter);
    }
}

void SystemStatusZoneSummaryViewer::updateCounter()
{
    if (m_button && m_model)
        m_button->setButtonValue(QString::number(m_model->rowCount()));
}
