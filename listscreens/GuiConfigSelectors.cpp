/*
 * Lets the user choose the GUI mode, bus address, bus mode and zonal LED scheme from short lists.
 * Each constructor reads the stored configuration once and passes its rows and starting value to
 * GuiConfigSelector, which builds the list on the first filterEditor call. The row number is the
 * value throughout, so the order of the rows matters. A click in a StoredRowSelector updates the
 * value and then reports it, while GuiModeSelecter only reports.
 */
#include "listscreens/GuiConfigSelectors.h"

#include "core/GuiMode.h"
#include "listscreens/StoredGuiConfiguration.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"
#include "session/Brands.h"

#include <QItemSelectionModel>
#include <QListView>

namespace {

constexpr int AddressRows = 15;
constexpr int LastGuiMode = 3;
constexpr int Monitored = 1;

} // namespace

GuiConfigSelector::GuiConfigSelector(QButtonGroup *group, QObject *parent, const QString &label,
                                     const QStringList &rows, bool valueRole, int value)
    : FilterSelector(group, parent, false)
    , m_rowTexts(rows)
    , m_valueRole(valueRole)
    , m_value(value)
{
    m_button = makeFilterButton(label);
    connect(m_button.data(), &QAbstractButton::clicked, this, &FilterSelector::activated);
    m_usesScrollButtons = true;
}

GuiConfigSelector::~GuiConfigSelector()
{
    // The QPointer is null if the button has already been destroyed elsewhere, and deleting null
    // does nothing.
    delete m_button.data();
}

QWidget *GuiConfigSelector::button()
{
    return m_button.data();
}

QWidget *GuiConfigSelector::filterEditor()
{
    // The rows are appended only on the first build; a second pass would double them.
    if (m_filterEditor)
        return m_filterEditor.data();
    for (int row = 0; row < m_rowTexts.size(); ++row) {
        auto *item = new QStandardItem(m_rowTexts.at(row));
        item->setEditable(false);
        if (m_valueRole)
            item->setData(row, ValueRole);
        m_rows.appendRow(item);
    }
    AUK_90048 *list = ensureFilterEditor().data();
    styleList(list, false);
    list->installSelectorDelegate(&m_rows);
    connect(list->listView(), &QAbstractItemView::clicked, this, &GuiConfigSelector::itemClicked);
    return list;
}

void GuiConfigSelector::reset(bool)
{
}

void GuiConfigSelector::activate()
{
    activateButton(m_button.data());
}

void GuiConfigSelector::deactivate()
{
    deactivateButton(m_button.data());
}

void GuiConfigSelector::selectValueRow()
{
    // Nothing can be selected until filterEditor has built the list and given it a model.
    if (!m_filterEditor || !m_filterEditor->listView()->model())
        return;
    // A stored address of 0, for instance, becomes value -1 and leaves the list without a choice.
    if (m_value < 0 || m_value >= m_rows.rowCount())
        return;
    // Selecting from code emits no clicked signal, so callers update the button's text themselves.
    m_filterEditor->listView()->selectionModel()->select(m_rows.index(m_value, 0), QItemSelectionModel::Select);
}

int GuiConfigSelector::currentRow() const
{
    // -1 means that there is no list yet; an invalid current index also gives row -1.
    if (!m_filterEditor || !m_filterEditor->listView()->selectionModel())
        return -1;
    return m_filterEditor->listView()->selectionModel()->currentIndex().row();
}

namespace {

int storedGuiMode()
{
    const int mode = StoredGuiConfiguration::read().guiMode;
    // A stored mode above 3, such as 7, falls back to Ethernet with backup.
    return mode > LastGuiMode ? GuiMode::EthernetWithBackup : mode;
}

QStringList guiModeRows()
{
    QStringList rows{GuiModeSelecter::tr("_MODE_ETHERNET_LISTITEM"),
                     GuiModeSelecter::tr("_MODE_ETHERNET_WITH_BACKUP_LISTITEM"),
                     GuiModeSelecter::tr("_MODE_QUORVEL_REPEATER_LISTITEM")};
    // Only the last row may be left out, since dropping an earlier one would shift the modes after
    // it. Without this row a stored mode of 3 selects nothing.
    if (StoredGuiConfiguration::read().brand != SaltmarshBrand)
        rows << GuiModeSelecter::tr("_MODE_DIRU_REPEATER_LISTITEM");
    return rows;
}

QStringList addressRows()
{
    QStringList rows;
    for (int address = 1; address <= AddressRows; ++address)
        rows << RBusAddressSelector::tr("_ADDRESS_LISTITEM") + QLatin1Char(' ') + QStringLiteral("%1").arg(address);
    return rows;
}

int storedRbusMode()
{
    const StoredGuiConfiguration::Values stored = StoredGuiConfiguration::read();
    // In plain Ethernet mode the stored bus mode is ignored and row 1, monitored, is used.
    return stored.guiMode == GuiMode::Ethernet ? Monitored : stored.rbusMode;
}

} // namespace

GuiModeSelecter::GuiModeSelecter(FilterModel *, QButtonGroup *group, QObject *parent)
    : GuiConfigSelector(group, parent, tr("_GUI_MODE_FILTERBTN"), guiModeRows(), true, storedGuiMode())
{
}

void GuiModeSelecter::showStoredValue()
{
    // Unlike restoreSelection, this does not build the list; without one it neither selects nor
    // reports.
    if (!m_filterEditor || !m_filterEditor->listView()->model())
        return;
    selectValueRow();
    // itemClicked reads the list's selection and ignores its argument, so an empty index will do.
    itemClicked(QModelIndex());
}

void GuiModeSelecter::itemClicked(const QModelIndex &)
{
    const QModelIndex first = firstSelectedRow();
    if (first.isValid())
        m_button->setButtonValue(first.data().toString());
    emit itemSelected(currentRow());
    emit valueChanged(selectedRowCount());
}

void StoredRowSelector::restoreSelection()
{
    // Called for its effect: the list must exist before selectValueRow can mark a row.
    filterEditor();
    selectValueRow();
    const QModelIndex first = firstSelectedRow();
    if (first.isValid())
        m_button->setButtonValue(first.data().toString());
}

void StoredRowSelector::itemClicked(const QModelIndex &)
{
    const QModelIndex first = firstSelectedRow();
    if (first.isValid()) {
        m_button->setButtonValue(first.data().toString());
        // Set before the signals, so a receiver that calls value() gets the new row.
        setValue(first.row());
    }
    emit valueChanged(selectedRowCount());
    emit itemSelected(currentRow());
}

// Address 1 is row 0 and address 15 is row 14, hence the minus one.
RBusAddressSelector::RBusAddressSelector(FilterModel *, QButtonGroup *group, QObject *parent)
    : StoredRowSelector(group, parent, tr("_RBUS_ADDRESS_FILTERBTN"), addressRows(), false,
                        StoredGuiConfiguration::read().rbusAddress - 1)
{
}

// The row order has to match the stored numbers: 0 unmonitored, 1 monitored.
RBusModeSelector::RBusModeSelector(FilterModel *, QButtonGroup *group, QObject *parent)
    : StoredRowSelector(group, parent, tr("_RBUS_MODE_FILTERBTN"),
                        {tr("_RBUS_MODE_UNMONITORED_LISTITEM"), tr("_RBUS_MODE_MONITORED_LISTITEM")}, true,
                        storedRbusMode())
{
}

// The stored mode picks the row directly: 0 is the bus configuration and 1 the legacy scheme.
ZonalLedSelector::ZonalLedSelector(FilterModel *, QButtonGroup *group, QObject *parent)
    : StoredRowSelector(group, parent, tr("_ZONAL_LED_FILTERBTN"),
                        {tr("_XBUS_CONFIG_LISTITEM"), tr("_LEGACY_LISTITEM")}, true,
                        StoredGuiConfiguration::read().zonalLedMode)
{
}
