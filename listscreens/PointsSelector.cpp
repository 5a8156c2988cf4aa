/*
 * Lists the points of the filter model for a single or multiple choice and turns the selected rows
 * into point records or wildcard patterns. A click on the button and activate() both run
 * updateModel(), which prepares the editor and loads rows only while the points model is empty;
 * reset() empties it, so the next run loads afresh. With sorting on, the view shows a proxy, so
 * selected indexes are mapped back to the points model before they are read.
 */
#include "listscreens/PointsSelector.h"

#include "listscreens/PointSortProxyModel.h"
#include "pointmodels/FilterModel.h"
#include "pointmodels/FilteredRoles.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"
#include "widgets/SelectorItemDelegate.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace {

// A counter wider than its box goes on two lines: the part up to the first
// digits (with their dashes and slashes), then the next digits.
QString splitCounter(const QString &counter)
{
    // "L12.34" splits into "L12" and ".34". In "12/3" the first group takes everything, the second
    // stays empty and the text comes back on one line, as does an empty counter.
    static const QRegularExpression pattern(QStringLiteral("([^-/0-9]*[-/0-9]*)([^0-9]*[0-9]*)"));
    const QRegularExpressionMatch match = pattern.match(counter);
    if (!match.hasMatch() || match.captured(2).isEmpty())
        return counter;
    return match.captured(1) + QStringLiteral("\r\n") + match.captured(2);
}

// Fixed parts of the wildcard pattern a chosen point is sent as.
constexpr quint32 WildCardClass = 127;

} // namespace

PointsSelector::PointsSelector(FilterModel *model, QButtonGroup *group, QObject *parent)
    : FilterSelector(group, parent, true)
    , m_model(model)
{
    m_button = makeFilterButton(tr("_POINTS_FILTERBTN"));
    // The click goes to updateModel() and not straight to activated, because the rows must be
    // loaded first; updateModel() emits activated itself.
    connect(m_button.data(), &QAbstractButton::clicked, this, &PointsSelector::updateModel);
    m_usesScrollButtons = true;
}

PointsSelector::~PointsSelector()
{
    delete m_button.data();
}

QWidget *PointsSelector::button()
{
    return m_button.data();
}

bool PointsSelector::isMultipleChoice() const
{
    return m_multiSelection && m_model->pointsKind != SinglePointKind;
}

QWidget *PointsSelector::filterEditor()
{
    const int kind = m_model->pointsKind;
    // The editor is reused as long as the kind of points is the one it was styled for.
    if (m_filterEditor && m_builtKind == kind)
        return m_filterEditor.data();
    if (m_filterEditor) {
        m_filterEditor->listView()->reset();
    } else {
        ensureFilterEditor();
        // Connected only where the editor is created. Connecting again at a change of kind would
        // run the slot twice for one selection.
        connect(m_filterEditor.data(), &AUK_90048::selectionChanged, this, &PointsSelector::editorSelectionChanged);
    }
    AUK_90048 *list = m_filterEditor.data();
    list->setObjectName(QStringLiteral("PointsSelector::m_filterEditor"));
    // Whether the first row chooses every point is decided with the rows,
    // when the list is built: a list kept through a change of kind may have
    // no all row, and its first point must stay a point.
    styleList(list, isMultipleChoice());
    m_builtKind = kind;
    return list;
}

FilteredPointsModel *PointsSelector::rebuildPointsModel()
{
    m_model->rebuildPointsForKind();
    return &m_model->pointsModel;
}

void PointsSelector::setSortingEnabled(bool enabled)
{
    m_sorting = enabled;
    // The proxy is made at the first enabling and kept when sorting is turned off again.
    if (m_sorting && !m_sortProxy)
        m_sortProxy = new PointSortProxyModel(this);
}

void PointsSelector::updateModel()
{
    filterEditor();
    FilteredPointsModel &points = m_model->pointsModel;
    // Loaded rows are kept, so a changed filter takes effect only after the model has been
    // emptied, as reset() does.
    if (points.rowCount() == 0) {
        // A sort proxy still watching the list would place each of the
        // thousands of rows one by one as it arrives; it sorts them all at
        // once when it takes the list back below.
        if (m_sortProxy)
            m_sortProxy->setSourceModel(nullptr);
        rebuildPointsModel();
        const bool allRow = isMultipleChoice() && m_model->selectedZone != 0 && m_model->pointsKind != SinglePointKind;
        if (allRow) {
            auto *item = new QStandardItem(FilterSelector::tr("_ALL_LISTITEM"));
            item->setEditable(false);
            // The row has no channel number, which makes the sort proxy place it at the top.
            points.insertRow(0, item);
        }
        m_filterEditor->setFirstItemSelectAll(allRow);
        if (m_sorting) {
            // The roles must be set before the sort, as setting them does not reorder anything.
            // Loop order applies only when both logical flags are off; with logical addressing
            // alone the order is by zone and shown point number.
            m_sortProxy->setSortRoles(!m_logicalAddressing && !m_logicalZones, m_logicalZones, m_logicalAddressing);
            m_sortProxy->setSourceModel(&points);
            m_sortProxy->sort(0, Qt::AscendingOrder);
            m_filterEditor->installSelectorDelegate(m_sortProxy);
        } else {
            m_filterEditor->installSelectorDelegate(&points);
        }
    }
    // Set after the delegate is installed above, so that it reaches the one now on the view.
    if (auto *delegate = qobject_cast<SelectorItemDelegate *>(m_filterEditor->listView()->itemDelegate()))
        delegate->setCounterDataRole(FilteredRoles::ZoneAddressRole);
    emit activated();
}

void PointsSelector::editorSelectionChanged(const QModelIndexList &selected)
{
    const int count = m_filterEditor->selectedCount();
    if (count == 0 || selected.isEmpty()) {
        m_button->setButtonValue(QString());
        emit valueChanged(0);
        return;
    }
    QString text;
    QString counter;
    if (count == 1) {
        const QModelIndex first = selected.first();
        text = first.data().toString();
        counter = first.data(FilteredRoles::ZoneAddressRole).toString();
        // Only one leading slash is dropped: "/5" becomes "5".
        if (counter.startsWith(QLatin1Char('/')))
            counter.remove(0, 1);
    } else {
        text = QStringLiteral("%1 %2").arg(count).arg(tr("_POINTS_SELECTED_SELTEXT"));
    }
    m_button->setButtonValue(text);
    // With several points the counter is empty, which also replaces the one left by an earlier
    // single choice.
    m_button->setButtonCounter(splitCounter(counter), 3, QLatin1Char('0'));
    emit valueChanged(count);
}

QList<SimplePointInfo> PointsSelector::chosenPoints() const
{
    QList<SimplePointInfo> points;
    if (!m_filterEditor || !m_filterEditor->listView()->selectionModel())
        return points;
    const QModelIndexList selected = m_filterEditor->listView()->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        // An index can come from the proxy or, without sorting, directly from the points model.
        // Only the proxy's own indexes can be mapped; others are used as they are.
        const QModelIndex source =
            m_sortProxy && index.model() == m_sortProxy ? m_sortProxy->mapToSource(index) : index;
        // Rows that are not points yield no record, so the result can be shorter than the
        // selection.
        if (!m_model->pointsModel.isPointRow(source))
            continue;
        SimplePointInfo point;
        point.panel = quint8(source.data(FilteredRoles::PanelRole).toUInt());
        point.channelKind = quint8(source.data(FilteredRoles::ChannelKindRole).toUInt());
        point.channelNumber = quint8(source.data(FilteredRoles::ChannelNumberRole).toUInt());
        // The channel address is taken from the loop role, not from a role of its own name.
        point.channelAddress = quint8(source.data(FilteredRoles::LoopRole).toUInt());
        point.point = quint8(source.data(FilteredRoles::PointRole).toUInt());
        points.append(point);
    }
    return points;
}

SC_PointsIndividual &PointsSelector::selectedPointsIndividual()
{
    // The returned reference is to a member that each call rebuilds, so a reference kept from an
    // earlier call shows the new choice.
    m_individualPoints = SC_PointsIndividual();
    for (const SimplePointInfo &point : chosenPoints())
        m_individualPoints.addPoint(point.channelKind, point.channelAddress, point.channelNumber, point.point);
    return m_individualPoints;
}

void PointsSelector::selectedPoints(QVector<SimplePointInfo> &points)
{
    const QList<SimplePointInfo> chosen = chosenPoints();
    // The points are added behind those already in the caller's vector, which is not cleared.
    points.reserve(points.size() + chosen.size());
    for (const SimplePointInfo &point : chosen)
        points.append(point);
}

QList<SC_PointsWildCard> &PointsSelector::selectedPointsWildCards()
{
    m_wildCardPoints.clear();
    // The channel address goes before the channel number, as in addPoint(); both are plain
    // numbers, so the compiler would not notice a swap. The zone is the filter model's selected
    // one, the same for each pattern.
    for (const SimplePointInfo &point : chosenPoints())
        m_wildCardPoints.append(SC_PointsWildCard(point.panel, point.channelKind, point.channelAddress,
                                                  point.channelNumber, point.point, WildCardClass, 0, 0,
                                                  m_model->selectedZone));
    return m_wildCardPoints;
}

void PointsSelector::selectPoint(quint8 point)
{
    if (!m_filterEditor || !m_filterEditor->listView()->model())
        return;
    const QAbstractItemModel *rows = m_filterEditor->listView()->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex index = rows->index(row, 0);
        const QVariant number = index.data(FilteredRoles::PointRole);
        // The validity test matters for point 0: a row without a point number would also convert
        // to 0 and match. The first row with the number wins; its loop is not compared.
        if (index.isValid() && number.isValid() && number.toUInt() == point) {
            selectAlone(index);
            // Called directly, so the button and the report follow whatever selectAlone() signals.
            editorSelectionChanged({index});
            scrollToRow(row);
            return;
        }
    }
}

void PointsSelector::reset(bool disableFilterButton)
{
    clearButton(m_button.data(), disableFilterButton);
    if (!m_filterEditor || !m_filterEditor->listView()->selectionModel())
        return;
    {
        // Keeps the editor from signalling the cleared selection, so that the 0 is reported once,
        // below, after the model has been emptied.
        const QSignalBlocker blocker(m_filterEditor.data());
        clearEditorSelection();
    }
    // An empty model is what makes the next updateModel() load the points again.
    m_model->pointsModel.clearModel();
    emit valueChanged(0);
}

void PointsSelector::activate()
{
    // Loads the points if necessary, so that activation from code shows the same list as a click.
    updateModel();
    if (m_button)
        m_button->setChecked(true);
    emit activated();
}

void PointsSelector::deactivate()
{
    deactivateButton(m_button.data());
}
